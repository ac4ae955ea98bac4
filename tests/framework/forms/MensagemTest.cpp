#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "framework/core/Excecao.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <thread>

TEST(MensagemTest, RespondedorAtendeODialogo)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    UsuarioLogado = QStringLiteral("maria");
    r.responder(QStringLiteral("Sim"));
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Excluir?"), tmExclusao), mrYes);
    r.responder(QStringLiteral("Não"));
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Excluir?"), tmExclusao), mrNo);
    EXPECT_EQ(MostrarMensagem(QStringLiteral("Aviso"), tmAdvertencia), mrCancel); // unexpected: closed with Esc (Cancel)
    EXPECT_EQ(r.naoEsperados(), 1);
    ASSERT_EQ(r.textos().size(), 3);
    EXPECT_TRUE(r.textos()[0].startsWith(QStringLiteral("MARIA")));
    EXPECT_TRUE(r.textos()[0].endsWith(QStringLiteral("Excluir?")));
    UsuarioLogado.clear();
}

// A message box is a widget, the GUI thread's alone: a message raised on a worker thread (a
// station, a send) reaches its caller as the exception of its text; no box is made.
TEST(MensagemTest, NumaThreadDeTrabalhoVaiComoExcecao)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    const int janelas = int(QApplication::topLevelWidgets().size());
    QString recebida;
    bool voltou = false;
    std::thread trabalho([&] {
        try {
            MostrarMensagem(QStringLiteral("Não há crédito de devolução."), tmAdvertencia);
            voltou = true;
        } catch (const Excecao &e) {
            recebida = e.mensagem();
        }
    });
    trabalho.join();
    EXPECT_FALSE(voltou);
    EXPECT_EQ(recebida, QStringLiteral("Não há crédito de devolução."));
    EXPECT_EQ(r.textos().size(), 0);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), janelas);
}
