// SPDX-License-Identifier: MIT

#include "Host/Framework/ObservableObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Quintrel::Framework::ComponentModel::ObservableObject;

// Gives ObservableObject a single optional text property to check that SetProperty returns true
// and emits PropertyChanged only when the stored value changes. No text and an empty text count as
// different values.
class Observed : public ObservableObject {
public:
    static inline const QString NamePropertyName = QStringLiteral("Name");
    bool SetName(const std::optional<QString>& value) { return SetProperty(NamePropertyName, name, value); }

private:
    std::optional<QString> name;
};

TEST(ObservableObject, SetPropertyNotifiesOnlyOnRealChange)
{
    Observed observed;
    QSignalSpy spy(&observed, &ObservableObject::PropertyChanged);

    EXPECT_FALSE(observed.SetName(std::nullopt)) << "none to none is no change";
    EXPECT_TRUE(observed.SetName(QString()));
    EXPECT_FALSE(observed.SetName(QString())) << "the same empty text again";
    EXPECT_TRUE(observed.SetName(QStringLiteral("/music")));
    EXPECT_TRUE(observed.SetName(std::nullopt)) << "back to none is a change";

    // Three of the five calls changed the value: none to empty, empty to "/music", and "/music"
    // back to none.
    ASSERT_EQ(spy.count(), 3);
    for (const auto& arguments : spy)
        EXPECT_EQ(arguments.at(0).toString(), Observed::NamePropertyName);
}

} // namespace
