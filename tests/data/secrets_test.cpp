#include "data/secrets.h"
#include "support/salon.h"

namespace hrb {
namespace {

TEST(Secrets, AHashIsSaltedAndKnowsOnlyItsOwnPassword)
{
    const QString hash = hash_password(u"żółw 7"_s);
    EXPECT_NE(hash, hash_password(u"żółw 7"_s));
    EXPECT_TRUE(matches_hash(u"żółw 7"_s, hash));
    EXPECT_FALSE(matches_hash(u"ŻÓŁW 7"_s, hash));
    EXPECT_FALSE(matches_hash(hash, hash));
    EXPECT_FALSE(matches_hash({}, {}));
}

TEST(Secrets, ACodeMustBeginTheTypedTextInEitherCase)
{
    const QString code = hash_code(u"żuk lis"_s);
    EXPECT_TRUE(begins_with_code(u"ŻUK Lis i dalej"_s, code));
    EXPECT_FALSE(begins_with_code(u"żuk li"_s, code));
    EXPECT_FALSE(begins_with_code(u" żuk lis"_s, code));
    EXPECT_FALSE(begins_with_code(u"cokolwiek"_s, hash_code({})));
    EXPECT_FALSE(begins_with_code({}, hash_code({})));
}

TEST(Secrets, AProtectedPasswordNeedsItsFoldersKey)
{
    const QTemporaryDir folder, elsewhere;
    const QString stored = protect(u"tajne-hasło"_s, folder.path());
    EXPECT_FALSE(stored.contains(u"tajne"));
    protect(u"drugie"_s, folder.path());
    EXPECT_EQ(reveal(stored, folder.path()), u"tajne-hasło"_s);

    EXPECT_EQ(reveal(stored, elsewhere.path()), std::nullopt);
    protect(u"obce"_s, elsewhere.path());
    EXPECT_EQ(reveal(stored, elsewhere.path()), std::nullopt);
    EXPECT_EQ(reveal(stored.left(20), folder.path()), std::nullopt);
    EXPECT_EQ(reveal(u"jawne"_s, folder.path()), u"jawne"_s);
}

} // namespace
} // namespace hrb
