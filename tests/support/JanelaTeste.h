#pragma once
// Helpers of the window tests: an active window (so focus moves as for the user) and a
// fixture that checks every dialog was expected and answered.
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

inline void AtivarJanela(QWidget *janela)
{
    janela->show();
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

class TesteComDialogos : public ::testing::Test {
protected:
    void SetUp() override { RespondedorDialogos::instancia().limpar(); }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
};
