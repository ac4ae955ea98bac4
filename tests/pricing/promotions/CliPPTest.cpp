// Customers' special plans: the line's checks and normalisation, the plan lookup bound to the
// customer (only plans whose column the book of the customer's locality offers), the rows
// kept in the window until "&Gravar" writes them in one short transaction (no transaction
// held while typing: another save commits on its own), and the delete of every row.
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "pricing/promotions/FormCliPP.h"
#include "pricing/promotions/PlanosEspeciaisCliente.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

// These rules work on typed texts alone, so the test needs no fixture and no rows.
TEST(PlanosEspeciaisCliente, LinhaDigitada)
{
    // Each refused case lacks one thing, so its message can have just one cause. A lone ";" counts
    // as no condition at all, and the last case, with an empty message, is the accepted line.
    struct {
        const char *plano, *coluna, *condicao, *mensagem;
    } casos[] = {{"", "2", "30", "Informe o plano de pagamento."},
                 {"1", "", "30", "Informe o código da coluna do livro de preço."},
                 {"1", "2", "", "Informe as condições."},
                 {"1", "2", ";", "Informe as condições."},
                 {"1", "2", "30", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(ValidarPlanoEspecial({QString::fromLatin1(c.plano), QString::fromLatin1(c.coluna), QString::fromLatin1(c.condicao), {}, {}, {}, {}})
                      .mensagem,
                  QString::fromUtf8(c.mensagem));
    // The condition is split at ";", the blank part dropped and the days sorted: "90;30;;60"
    // becomes 30;60;90. The mean is (30 + 60 + 90) / 3 = 60; counting the blank part as a fourth
    // term would give 45.
    const TPlanoEspecial p = LerPlanoEspecial({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("90;30;;60"), {}, {}, {}, {}});
    EXPECT_EQ(p.condicao, QStringLiteral("30;60;90"));
    EXPECT_EQ(p.prazoMedio, 60);
    // The four texts left blank do not cause a refusal: the type falls back to 1, the percentage
    // and the extension to 0.
    EXPECT_EQ(p.tipo, 1);
    EXPECT_EQ(p.percFin, Decimal(0));
    EXPECT_EQ(p.prorrogacao, 0);
}

// The rows form a chain: customer 26761 has locality 26761, whose book 26761 offers column 26761
// through lpclp. Plan 26761 uses that column; plan 26762 uses column 26762, which has no lpclp row
// and is therefore out of reach.
class CliPPTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The inserts keep rows that already exist, but the last statement clears the customer's
        // plans, because the tests count clipp rows from zero.
        for (const char *c : {"insert into par (parcod, pardes) values (26761, 'CLIENTE 26761') on conflict do nothing",
                              "insert into lp (lpcod, lpdes, lpsta) values (26761, 'LIVRO 26761', 'A') on conflict do nothing",
                              "insert into loc (loccod, locdes, loclpcod) values (26761, 'LOCAL 26761', 26761) on conflict do nothing",
                              "insert into cli (cliparcod, cliloccod) values (26761, 26761) on conflict do nothing",
                              "insert into clp (clpcod, clpdes, clpqtdedias) values (26761, 'PRAZO 30', 30), (26762, 'PRAZO 60', 60) on conflict do nothing",
                              "insert into lpclp (lpclplpcod, lpclpclpcod, lpclpperc) values (26761, 26761, 0) on conflict do nothing",
                              "insert into pp (ppcod, ppdes, ppclpcod) values (26761, 'PLANO 30', 26761), (26762, 'PLANO 60', 26762) on conflict do nothing",
                              "delete from clipp where clippcliparcod = 26761"})
            ExecutarComando(QString::fromLatin1(c));
    }
};

TEST_F(CliPPTest, PlanoDoLivroGravacaoCurtaEExclusao)
{
    // The parameters are the plan first and then the customer. The equal codes hide the order
    // here; the next line, with plan 26762, shows it.
    EXPECT_EQ(ValorTexto(SelecionarValor(SqlDescricaoPlanoCliente(), {26761, 26761})), QStringLiteral("PLANO 30"));
    EXPECT_FALSE(ExisteRegistro(SqlDescricaoPlanoCliente(), {26762, 26761})) << "its column is not offered by the locality's book";

    QPointer<TFormCliPP> j = abrir<TFormCliPP>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Manutenção dos Planos de Pagamentos do Cliente"));
    j->AbrirCliente(26761, QStringLiteral("CLIENTE 26761"));
    j->tbAlterarClick();
    ASSERT_EQ(j->estadoAtual, tetAlteracao);
    // setText does not move the focus, so the handler for leaving the field is called by hand. It
    // looks the plan up and fills in the description, the column and the days.
    j->Edit1->setText(QStringLiteral("26761"));
    j->SairPlano();
    EXPECT_EQ(j->EditPPDes->text(), QStringLiteral("PLANO 30"));
    EXPECT_EQ(j->Edit2->text(), QStringLiteral("26761")) << "the plan's own column is proposed";
    EXPECT_EQ(j->EditQtdeDias->text(), QStringLiteral("30"));
    // The typed condition replaces the one from the plan, and leaving the field recalculates the
    // mean shown in Edit8, from 30;60;90 to 60.
    j->Edit4->setText(QStringLiteral("90;30;;60"));
    j->SairCondicao();
    EXPECT_EQ(j->Edit8->text(), QStringLiteral("60"));
    // True means the line was accepted into the window's rows. The fields are then emptied, ready
    // for another plan.
    EXPECT_TRUE(j->GravarLinha());
    EXPECT_TRUE(j->Edit1->text().isEmpty());

    // while the window edits, no transaction is open: another window's save commits on its own
    EXPECT_EQ(TControleTransacao::Dono(), nullptr);
    ExecutarComando(QStringLiteral("update par set pardes = 'CLIENTE 26761 ALTERADO' where parcod = 26761"));
    // A second connection sees only committed data. Reading the new name through it proves the
    // update was committed, which the window's own connection could not show.
    auto outra = BancoTeste::novaConexao(QStringLiteral("clipp_outra"));
    TConsulta q(QStringLiteral("select pardes from par where parcod = 26761"), outra.get());
    q.abrir();
    EXPECT_EQ(q.valor(0).toString(), QStringLiteral("CLIENTE 26761 ALTERADO"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clipp where clippcliparcod = 26761")), 0) << "the typed line waits for the save";

    j->tbGravarClick();
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    // The stored row carries the normalised condition, its mean and the default type 1, not the
    // text as it was typed.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clipp where clippcliparcod = 26761 and clippppcod = 26761 and clippclpcod = 26761 "
                                    "and clippparc = '30;60;90' and clipp_pp_pz_medio = 60 and clipptipo = 1")),
              1);
    EXPECT_EQ(j->DBGridCol->rowCount(), 1);

    // The deletion asks for confirmation inside tbExcluirClick, so "Sim" has to be waiting
    // beforehand.
    resp.responder(QStringLiteral("Sim"));
    j->tbExcluirClick();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from clipp where clippcliparcod = 26761")), 0);
    j->close();
}

} // namespace
