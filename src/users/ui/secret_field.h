/*
 * Builds the masked fields for secrets, so that dialogs give each kind the same length limit and
 * width.
 */
#pragma once

#include "users/installation.h"
#include "widgets/fields.h"

namespace hrb {

/// For a user's password or an access code.
inline TextField* secret_field(QAnyStringView name)
{
    TextField* field = text_field(name, 100, {.password = true});
    field->set_width_in_characters(20);
    return field;
}

inline TextField* administrator_password_field(QAnyStringView name)
{
    // Upper-cases what is typed, as the administrator password is upper-cased before it is hashed
    // or tested.
    TextField* field = text_field(name, administrator_password_length, {.upper = true, .password = true});
    field->set_width_in_characters(8);
    return field;
}

} // namespace hrb
