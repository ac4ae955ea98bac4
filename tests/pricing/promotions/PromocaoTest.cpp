// Promotions: the final value of an item, the checks before a save, the save with its items
// and the broadcast to the representatives in one transaction (a failed broadcast leaves
// nothing), and the replacing copy that deactivates its source.
#include "registers/parties/CadastroTeste.h"
#include "support/Digitacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/promotions/DMPromocao.h"
#include "pricing/promotions/FormPromocao.h"
#include "pricing/promotions/GrupoOpcoes.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include "pricing/promotions/RegrasPromocao.h"

namespace {

// The rules take plain values and return the refusal instead of raising it, so they are tested
// without fixture or window.
TEST(RegrasPromocao, ValorFinalEChecagens)
{
    // The table value is 50 throughout. "P" and "A" take 10 per cent off, 50 - 5 = 45, while for
    // "F" the typed 10 is itself the final value.
    struct {
        const char *tipo;
        int valor;
        const char *final;
    } casos[] = {{"P", 10, "45"}, {"A", 10, "45"}, {"F", 10, "10"}};
    for (const auto &c : casos)
        EXPECT_EQ(ValorFinalPromocao(QString::fromLatin1(c.tipo), Decimal(c.valor), Decimal(50)).paraTexto(), QString::fromLatin1(c.final)) << c.tipo;

    const QDate d(2026, 5, 10);
    // The arguments are the two dates, the type, the number of items and the general value. The
    // period includes both days, so a promotion of one day is valid.
    EXPECT_TRUE(ValidarPromocao(d, d, QStringLiteral("P"), 1, Decimal(0)).mensagem.isEmpty()) << "equal days are accepted";
    EXPECT_EQ(ValidarPromocao(d, d.addDays(-1), QStringLiteral("P"), 1, Decimal(0)).mensagem,
              QStringLiteral("A data de Início deve ser anterior à data de Fim da promoção."));
    // Each type has its own requirement: "P" needs at least one item and accepts a general value
    // of 0, while "G" needs a value above zero and accepts having no items.
    EXPECT_EQ(ValidarPromocao(d, d, QStringLiteral("P"), 0, Decimal(0)).mensagem, QStringLiteral("No tipo 'Por Produto' deve-se lançar pelo menos um item."));
    const TRecusaPromocao geral = ValidarPromocao(d, d, QStringLiteral("G"), 0, Decimal(0));
    EXPECT_EQ(geral.mensagem, QStringLiteral("No tipo 'Geral' campo 'Valor' deve ser maior do que zero."));
    // The refusal also names the dataset field at issue, which lets a caller lead the user to it.
    EXPECT_EQ(geral.campo, QStringLiteral("promvalor"));
}

// The four representatives differ in what decides who receives the broadcast. For company 26790
// these are 26711, of that company, and 26714, with no company set; 26712 belongs to 26791 and
// 26713 has rcaav 'N'.
class PromocaoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ParceiroUsuarioLogado = 1;
        for (const char *c : {"insert into par (parcod, pardes, parsit) values (26711, 'RCA AV', 'A'), (26712, 'RCA OUTRA EMP', 'A'), "
                              "(26713, 'RCA SEM AV', 'A'), (26714, 'RCA TODAS', 'A') on conflict do nothing",
                              "insert into rca (rcaparcod, rcaav, rca_fv_empparcod) values (26711, 'S', 26790), (26712, 'S', 26791), "
                              "(26713, 'N', 26790), (26714, 'S', null) on conflict do nothing",
                              "insert into pro (procod, prodes) values (26721, 'FEIJAO 26721') on conflict do nothing"})
            ExecutarComando(QString::fromLatin1(c));
    }
    void preencher(TDMPromocao &dm)
    {
        // Starts a new promotion of company 26790 with one item and leaves the save to the caller.
        // No type is set, so the default, per product, applies. The final value 45 is passed in
        // ready, being 50 less 10 per cent.
        dm.Incluir();
        dm.Q.campo(QStringLiteral("promdes")).definirValor(QStringLiteral("PROMO 26721"));
        dm.Q.campo(QStringLiteral("promempparcod")).definirValor(26790);
        dm.GravarItem(26721, 0, Decimal(10), Decimal(50), Decimal(45));
    }
};

TEST_F(PromocaoTest, GravacaoItensEDivulgacao)
{
    // The table may already hold messages, so the test compares against this count instead of
    // expecting a fixed total.
    const int antes = Contar(QStringLiteral("select count(*) from mensagem"));
    TDMPromocao dm(nullptr);
    preencher(dm);
    // The 7 is set on purpose: this promotion is per product, so the save must replace it with 0.
    dm.Q.campo(QStringLiteral("promvalor")).definirValor(7);
    dm.Salvar();
    const int p = dm.Codigo();
    ASSERT_GT(p, 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocao where promcod = :0 and promvalor = 0 and promusuparcod = 1"), p), 1)
        << "a per-product promotion stores the general value 0";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocaoi where promipromcod = :0 and promiprocod = 26721"), p), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mensagem")), antes + 1);
    // The newest message is taken to be the one from this save, which holds while nobody else
    // writes messages. The recipients are joined in code order, so the text compared is the same
    // on each run.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(menspara_para::text, ',' order by menspara_para) from mens_para "
                                                        "where menspara_mens_cod = (select max(mens_cod) from mensagem)"))),
              QStringLiteral("26711,26714"));

    // a failure forced in the broadcast leaves nothing
    ExecutarComando(QStringLiteral("create or replace function f_teste_falha_267() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'falha forçada'; end $$"));
    // The trigger makes the first recipient row fail. By the rule tested, neither the promotion
    // nor the message may remain after that.
    ExecutarComando(QStringLiteral("create trigger t_teste_falha_267 before insert on mens_para for each row execute function f_teste_falha_267()"));
    // Counted after the first successful save, so it is the number that must still stand once the
    // next save has failed.
    const int promocoes = Contar(QStringLiteral("select count(*) from promocao"));
    TDMPromocao falha(nullptr);
    preencher(falha);
    // The error starts in the database, and which exception type carries it does not matter here.
    EXPECT_ANY_THROW(falha.Salvar());
    // The trigger has to go before the next save, because the broadcast of the copy below would
    // fail on it as well.
    ExecutarComando(QStringLiteral("drop trigger t_teste_falha_267 on mens_para"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocao")), promocoes);
    // The one extra message is that of the first save; the failed save added none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from mensagem")), antes + 1);

    // in use: a replacing copy deactivates the source in its own save
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta) values (267101, 26790, 26711, 'AA') on conflict do nothing"));
    // The order line names the promotion in pvipromcod, and its order has status 'AA'. Together
    // these put the promotion in use.
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pvipromcod) values (267101, 26790, 26721, 1, 1, 1, :0)"), p);
    dm.AbrirComParametros(p);
    EXPECT_TRUE(dm.PromocaoUtilizada());
    // True asks for a copy that replaces its source. The description is carried over unchanged,
    // and the source is not switched off until the copy is saved.
    dm.Copiar(true, {});
    EXPECT_EQ(dm.Q.campo(QStringLiteral("promdes")).texto(), QStringLiteral("PROMO 26721"));
    dm.Salvar();
    // The copy gets a code of its own, while the old row stays in the table with status 'I', so
    // the order line still points to an existing promotion.
    EXPECT_NE(dm.Codigo(), p);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocao where promcod = :0 and promsta = 'I'"), p), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocaoi where promipromcod = :0"), dm.Codigo()), 1);
    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = 267101"));
    ExecutarComando(QStringLiteral("delete from pv where pvcod = 267101"));
}

// A replacing copy given up (Esc) leaves its source alone: a brand-new promotion saved next
// does not deactivate it; an order excluded does not make a promotion in use, status "P" never.
TEST_F(PromocaoTest, CopiaSubstitutaDesistidaEUsoPorPedidoExcluido)
{
    TDMPromocao dm(nullptr);
    preencher(dm);
    dm.Salvar();
    const int origem = dm.Codigo();
    // The order starts as excluded, so its line does not count. Changing nothing but the status to
    // 'AA' below then makes the same promotion count as used.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvsta) values (267102, 26790, 26711, 'EX') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviseq, pviqtde, pvipromcod) "
                                   "values (267102, 26790, 26721, 1, 1, 1, :0)"),
                    origem);
    EXPECT_FALSE(dm.PromocaoUtilizada()) << "only an excluded order";
    ExecutarComando(QStringLiteral("update pv set pvsta = 'AA' where pvcod = 267102"));
    EXPECT_TRUE(dm.PromocaoUtilizada());
    // This form takes the code and the status as arguments. The order now counts, so the false
    // answer is due to status "P" alone.
    EXPECT_FALSE(PromocaoUtilizada(origem, QStringLiteral("P"))) << "status P is never in use";

    dm.Copiar(true, {});
    // The module remembers the source here between the copy and its save; 0 means that nothing is
    // to be replaced.
    EXPECT_EQ(dm.OrigemSubstituida, origem);
    dm.Q.cancelar();   // Esc, confirmed
    // Cancelling must clear the remembered source, or the next promotion saved through this module
    // would deactivate it.
    EXPECT_EQ(dm.OrigemSubstituida, 0);
    // The same module is used again on purpose, since a source left over from the abandoned copy
    // would live in it.
    preencher(dm);
    dm.Salvar();
    EXPECT_NE(dm.Codigo(), origem);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocao where promcod = :0 and promsta = 'A'"), origem), 1);
    ExecutarComando(QStringLiteral("delete from pvi where pvipvcod = 267102"));
    ExecutarComando(QStringLiteral("delete from pv where pvcod = 267102"));
}

TEST_F(PromocaoTest, PromocaoVigenteGeralEPorProduto)
{
    // Other active promotions could also cover product 26721 and change the answers, so they are
    // switched off before the one under test is added.
    ExecutarComando(QStringLiteral("update promocao set promsta = 'I'"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (26731, 'CLIENTE 26731'), (26732, 'CLIENTE 26732') on conflict do nothing"));
    // A general promotion of 10 per cent for customer 26731 and plan 3, valid today. It has no
    // items, yet the function must return it for product 26721. No status is given, so the default
    // has to be the active one.
    ExecutarComando(QStringLiteral("insert into promocao (promcod, promdes, promtipo, promtipovalor, promvalor, promcliparcod, promplpgcod, promdtini, promdtfim) "
                                   "values (26741, 'GERAL', 'G', 'P', 10, 26731, 3, current_date, current_date)"));
    // The second argument is the plan and the third the customer. This call matches both; each of
    // the next two changes one of them, so an empty result has a single cause.
    EXPECT_EQ(Contar(QStringLiteral("select pvpromcod from f_promocao_vigente(null, 3, 26731, 0, 0, 0) where pvprocod = 26721")), 26741);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from f_promocao_vigente(null, 3, 26732, 0, 0, 0) where pvprocod = 26721")), 0)
        << "another customer";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from f_promocao_vigente(null, 4, 26731, 0, 0, 0) where pvprocod = 26721")), 0)
        << "another plan";
    // Customer, plan and date still fit, which leaves the status as the one reason for the empty
    // result.
    ExecutarComando(QStringLiteral("update promocao set promsta = 'P' where promcod = 26741"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from f_promocao_vigente(null, 3, 26731, 0, 0, 0) where pvprocod = 26721")), 0)
        << "only active promotions are in force";
    ExecutarComando(QStringLiteral("delete from promocao where promcod = 26741"));
}

TEST_F(PromocaoTest, JanelaItensETipoGeral)
{
    QPointer<TFormPromocao> j = abrir<TFormPromocao>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Administração de Promoção"));
    j->tbNovoClick();
    ASSERT_EQ(j->estadoAtual, tetInsercao);
    // Page 1 holds the products, and its visibility follows the type of the promotion.
    EXPECT_TRUE(j->Paginas->isTabVisible(1)) << "a new promotion is per product";
    // 10 on a table value of 50,00: 45,00 for "P", 10,00 for "F"
    j->EditValorTabela->setText(QStringLiteral("50,00"));
    j->EditValor->setText(QStringLiteral("10"));
    // The final value follows the text change without a further call: 50,00 less 10 per cent is
    // 45,00. After the switch to "F" the calculation is called directly and gives the typed 10,00.
    EXPECT_EQ(j->EditValorFinal->text(), QStringLiteral("45,00"));
    j->DBRadioGroupTipoValor->botao(QStringLiteral("F"))->click();
    j->CalcularValorFinal();
    EXPECT_EQ(j->EditValorFinal->text(), QStringLiteral("10,00"));
    // the table value from the company's default book (no customer in the promotion)
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lppercdesc, lpsta) values (26722, 'LIVRO 26722', 'SP', 0, 'A') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvemult, uvepercdifpreco, uvedispven) values (267211, 26721, 1, 0, 'S') "
                                   "on conflict do nothing"));
    // The price is 20, and the book's discount, the packaging's difference and its multiplier (0,
    // 0 and 1) leave it unchanged, so the expected table value is exactly 20,00.
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) values (26722, 26721, 20) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (26790, 'EMPRESA 26790') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod) values (1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod, empregtribcod) values (26790, 1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (26790) on conflict do nothing"));
    // The conf row may exist already with another book, which the insert above would leave as it
    // is. The update sets the default book in either case.
    ExecutarComando(QStringLiteral("update conf set conflpcod = 26722 where confempparcod = 26790"));
    // The default book is read for the current company, so that is switched for the lookup and put
    // back right after it.
    const int empresa = EmpresaAtual;
    EmpresaAtual = 26790;
    // Emptied first, so that the 20,00 checked below must come from the lookup and not from the
    // 50,00 typed before.
    j->EditValorTabela->clear();
    j->EditProCod->setText(QStringLiteral("26721"));
    j->EditUveCod->setText(QStringLiteral("267211"));
    j->LerValorTabela();
    EXPECT_EQ(j->EditValorTabela->text(), QStringLiteral("20,00"));
    EmpresaAtual = empresa;
    j->EditValor->setText(QStringLiteral("10"));
    // The packaging was inserted without a description. It gets one before the item is added,
    // because the new grid row has to show it.
    ExecutarComando(QStringLiteral("update uve set uvedes = 'CAIXA 26721' where uvecod = 267211"));
    EXPECT_TRUE(j->IncluirItem());
    EXPECT_EQ(j->DM->QIPromocao.quantidadeRegistros(), 1);
    // the new row names its product and packaging at once, its values as money
    {
        const QAbstractItemModel *m = j->DBGridProdutos->model();
        ASSERT_NE(m, nullptr);
        // The expected name is read from the table, because the fixture's insert keeps an existing
        // product and its name may then differ from the one written there.
        EXPECT_EQ(m->index(0, 1).data().toString(), ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = 26721"))));
        EXPECT_EQ(m->index(0, 3).data().toString(), QStringLiteral("CAIXA 26721"));
        EXPECT_EQ(m->index(0, 4).data().toString(), QStringLiteral("20,00"));
    }
    // switched to "Geral" after an item: the value shows, the products page hides, no item is stored
    j->DBRadioGroupTipo->botao(QStringLiteral("G"))->click();
    // The item added above is still in memory when the page disappears, which makes the check for
    // zero stored items further down meaningful.
    EXPECT_FALSE(j->Paginas->isTabVisible(1));
    j->DBEdit1->setFocus();
    Digitar(j->DBEdit1, QStringLiteral("GERAL 26721"));
    j->DBEditValor->setFocus();
    Digitar(j->DBEditValor, QStringLiteral("5"));
    // tbGravarClick is called directly and moves no focus, so the value field is left first for
    // the typed 5 to reach the record.
    j->DBEdit1->setFocus();
    j->tbGravarClick();
    const int p = j->DM->Codigo();
    // If the save is refused there is no code, and the text of the last message box then says why.
    ASSERT_GT(p, 0) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocaoi where promipromcod = :0"), p), 0);
    // Under type 'G' the general value 5 is kept, whereas a per-product promotion would have it
    // stored as 0.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from promocao where promcod = :0 and promtipo = 'G' and promvalor = 5"), p), 1);
    ExecutarComando(QStringLiteral("delete from promocao where promcod = :0"), p);
    j->close();
}

} // namespace
