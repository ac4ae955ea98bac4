#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "support/RespondedorDialogos.h"

#include <gtest/gtest.h>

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
