// SPDX-License-Identifier: GPL-3.0-or-later
// The register of a program's loaded forms and of the active one.
#include "platform/runtime/open_forms.h"
#include "ruled_form.h"
#include "tests/support/test_services.h"

#include <gtest/gtest.h>

namespace {

class OpenFormsTest : public ::testing::Test {
  protected:
    support::TestServices svc;
    plat::OpenForms forms;
    ruledtest::LoggingForm a{svc.services}, b{svc.services};
};

TEST_F(OpenFormsTest, AFormLoadedTwiceCountsOnceAndUnloadingForgetsIt) {
    EXPECT_EQ(forms.Count(), 0);
    forms.Loaded(a);
    forms.Loaded(a);
    forms.Loaded(b);
    EXPECT_EQ(forms.Count(), 2);
    forms.Unloaded(a);
    EXPECT_EQ(forms.Count(), 1);
    forms.Unloaded(a); // not loaded any more: nothing changes
    EXPECT_EQ(forms.Count(), 1);
    forms.Destroyed(b);
    EXPECT_EQ(forms.Count(), 0);
}

TEST_F(OpenFormsTest, ActivationMovesOnlyToAnotherFormAndLeavesWithTheFormThatGoes) {
    EXPECT_EQ(forms.Active(), nullptr);
    forms.Loaded(a);
    forms.Loaded(b);
    EXPECT_TRUE(forms.ActivationMovesTo(a));
    EXPECT_FALSE(forms.ActivationMovesTo(a));
    EXPECT_EQ(forms.Active(), &a);
    EXPECT_TRUE(forms.ActivationMovesTo(b));
    EXPECT_EQ(forms.Active(), &b);

    forms.Unloaded(a); // not the active one
    EXPECT_EQ(forms.Active(), &b);
    forms.Unloaded(b);
    EXPECT_EQ(forms.Active(), nullptr);
    forms.Loaded(b);
    EXPECT_TRUE(forms.ActivationMovesTo(b)); // loaded anew, it is activated anew

    forms.Destroyed(b);
    EXPECT_EQ(forms.Active(), nullptr);
}

TEST_F(OpenFormsTest, OnlyTheLastUnloadOfAProgramThatEndsWithItsLastFormSaysEnd) {
    forms.Loaded(a);
    forms.Loaded(b);
    EXPECT_FALSE(forms.Unloaded(a));
    EXPECT_FALSE(forms.Unloaded(b)); // under test, forms do not end the program

    forms.EndWithLastForm();
    forms.Loaded(a);
    forms.Loaded(b);
    EXPECT_FALSE(forms.Unloaded(a));
    EXPECT_TRUE(forms.Unloaded(b));
}

} // namespace
