/*
 * Fills the news panel with no news, with one item and again after that item is dismissed,
 * checking each time whether the group box shows.
 */
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "shell/PainelNovidades.h"
#include "support/BancoTeste.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {

class PainelNovidadesTest : public TesteComBanco {};

TEST_F(PainelNovidadesTest, MostraEDispensa)
{
    // Dismissals are kept per user, so the panel needs a logged-in partner.
    ParceiroUsuarioLogado = 3;
    QGroupBox grupo;
    QScrollArea caixa;
    PreencherPainelNovidades(&grupo, &caixa);
    EXPECT_FALSE(grupo.isVisibleTo(nullptr) && !grupo.isHidden()) << "no news: the group stays hidden";

    ExecutarComando(QStringLiteral("insert into news (id_news, titulo, mensagem, data_publicacao, prioridade, ativo) "
                                   "values (7, 'Nova versão', '<b>Texto</b>', localtimestamp, 1, true)"));
    PreencherPainelNovidades(&grupo, &caixa);
    EXPECT_FALSE(grupo.isHidden());
    bool achou = false;
    // Only the end of the label is compared, so a prefix before the title is allowed.
    for (QLabel *l : caixa.widget()->findChildren<QLabel *>())
        if (l->text().endsWith(QStringLiteral("Nova versão"))) achou = true;
    EXPECT_TRUE(achou);
    // With a single item shown, the first button found is the one that dismisses it.
    QPushButton *dispensar = caixa.widget()->findChild<QPushButton *>();
    ASSERT_NE(dispensar, nullptr);
    dispensar->click();
    PreencherPainelNovidades(&grupo, &caixa);
    EXPECT_TRUE(grupo.isHidden()) << "a dismissed item does not come back for that user";
}

} // namespace
