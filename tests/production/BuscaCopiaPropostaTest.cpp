// The proposal search and the proposal copy: the list's filters (the user's own, pending, basket,
// customer) bound, a typed text with an apostrophe finding itself, approved rows in green, a
// proposal chosen with Enter shown by the window; the copy of an approved, discounted proposal
// pending and without discount at today's prices, an unregistered customer's copy priced as
// customer 0, an item without a sold main packaging left out, the refusals while editing and
// without items, and the copy saved as a new proposal.
#include "PropostaTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "production/baskets/BuscaPropostaCesta.h"
#include "production/baskets/ServicoCestaPropCopiarProposta.h"
#include "production/baskets/window/AbaHistoricoCompras.h"
#include "production/baskets/window/FormCestaProp.h"
#include "production/baskets/window/FormCestaPropBusca.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Fixture for the search and copy tests. Its helpers write proposals through the same service the
// program uses, then force by SQL the states a plain save does not give, such as approved or
// created by someone else.
class BuscaCopiaPropostaTest : public PropostaTeste {
protected:
    void TearDown() override
    {
        // Dialogs nobody queued an answer for are counted, and a single one fails the test with
        // its text in the message. This runs before the base class tears down, so it covers the
        // whole test body.
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        PropostaTeste::TearDown();
    }
    // A saved proposal of the first customer; criador 0 keeps the logged user's employee.
    static int Gravada(const char *descricao, const char *percdesc, const QList<ItemProposta> &itens, int criador = 0,
                       const char *sta = "P")
    {
        PropostaCesta p = NovaProposta(QString::fromUtf8(descricao));
        p.cbproppercdesc = Decimal::deTexto(QString::fromLatin1(percdesc));
        p.itens = itens;
        // Totals are worked out from the items and the discount before saving, so the stored row
        // agrees with its own lines.
        ServicoProposta::CalcularTotais(p);
        ServicoProposta::Gravar(p);
        // Creator and status are changed in the table after the save, not in p, so only the row
        // carries them. A test that needs them must read the database again.
        if (criador > 0) ExecutarComando(QStringLiteral("update cbprop set cbpropcadusuparcod = :0 where cbpropcod = :1"), {criador, p.cbpropcod});
        ExecutarComando(QStringLiteral("update cbprop set cbpropsta = :0 where cbpropcod = :1"), {QString::fromLatin1(sta), p.cbpropcod});
        return p.cbpropcod;
    }
    // Reads the codes row by row from the list as it stands now. Being a set, the result says
    // which proposals are shown and nothing about their order.
    static QSet<int> Listadas(const TFormCestaPropBusca &b)
    {
        QSet<int> r;
        for (int i = 0; i < b.quantidadeLinhas(); ++i) r << b.codigoNaLinha(i);
        return r;
    }
    // Runs the search query without a window, with "%" as the text pattern so that only the
    // filters narrow the result. The values travel beside the SQL as bound parameters and must be
    // passed along with it.
    static QSet<int> ListadasSQL(const TFiltrosBuscaPropostaCesta &f)
    {
        const TFiltroSQL s = SQLBuscaPropostaCesta(f, QStringLiteral("%"));
        QSet<int> r;
        for (auto q = AbrirConsulta(s.sql, QVariant(s.valores)); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("cbpropcod"));
        return r;
    }
    // Contar serves here as a reader of one number: the result is the lowest parcod other than the
    // logged user's, not a count.
    static int OutroFuncionario() { return Contar(QStringLiteral("select min(parcod) from par where parcod <> :0"), FuncionarioUsuarioLogado()); }
    // One shared instance answers the dialogs. Answers are queued before the action that opens the
    // dialog.
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

TEST_F(BuscaCopiaPropostaTest, BuscaFiltraMinhasPendentesEAchaTextoComApostrofo)
{
    // The logged user needs a real employee code, or the row of another employee could not be told
    // from the user's own.
    ASSERT_GT(FuncionarioUsuarioLogado(), 0);
    const int minha = Gravada("CESTA D'AGUA DA BUSCA", "0", {Item(90101, "24.90", 1)});
    const int deOutro = Gravada("CESTA DE OUTRO FUNCIONARIO", "0", {Item(90101, "24.90", 1)}, OutroFuncionario());
    const int aprovada = Gravada("CESTA APROVADA DA BUSCA", "0", {Item(90101, "24.90", 1)}, 0, "A");

    TFormCestaPropBusca busca;
    busca.show();
    EXPECT_EQ(busca.windowTitle(), QStringLiteral("Busca Proposta"));
    ASSERT_TRUE(busca.CheckMinhas->isChecked() && busca.CheckPendente->isChecked());
    // Each case gives the two ticks and which rows must show. The approved proposal is the user's
    // own, so with "minhas" ticked and "pendente" not, it shows beside the pending one while the
    // other employee's stays hidden.
    const struct {
        bool minhas, pendente, veMinha, veDeOutro, veAprovada;
    } casos[] = {{true, true, true, false, false}, {false, true, true, true, false}, {true, false, true, false, true}, {false, false, true, true, true}};
    for (const auto &c : casos) {
        // Changing a tick must refresh the list by itself, as the rows are read right after with
        // no other call. The first case changes nothing and so checks the list as the window
        // opened it.
        busca.CheckMinhas->setChecked(c.minhas);
        busca.CheckPendente->setChecked(c.pendente);
        const QSet<int> l = Listadas(busca);
        EXPECT_EQ(l.contains(minha), c.veMinha) << c.minhas << c.pendente;
        EXPECT_EQ(l.contains(deOutro), c.veDeOutro) << c.minhas << c.pendente;
        EXPECT_EQ(l.contains(aprovada), c.veAprovada) << c.minhas << c.pendente;
    }
    // approved rows are green, pending ones drawn as usual
    for (int i = 0; i < busca.quantidadeLinhas(); ++i) {
        // The last case left both ticks off, so the approved and the pending row are both in the
        // list here. An invalid QColor means the row has no colour of its own.
        if (busca.codigoNaLinha(i) == aprovada) { EXPECT_EQ(busca.corLinha(i), QColor(0x00, 0x80, 0x00)); }
        if (busca.codigoNaLinha(i) == minha) { EXPECT_FALSE(busca.corLinha(i).isValid()); }
    }
    // typed on the "Cesta" column, an apostrophe finds itself; a wildcard typed is a character
    busca.selecionarColuna(2);
    // The text goes in one key at a time, as a user types it, and the search pattern is built up
    // from those keys with "%" on both sides.
    for (QChar t : QStringLiteral("D'AGUA")) busca.digitar(t);
    EXPECT_EQ(busca.padraoAtual(), QStringLiteral("%D'AGUA%"));
    // Comparing the whole set, instead of asking for one code, also proves that no other proposal
    // in the database slips through.
    EXPECT_EQ(Listadas(busca), QSet<int>{minha});
    // a filter ticked again keeps the search on the column and the typed text
    busca.CheckPendente->setChecked(true);
    EXPECT_EQ(Listadas(busca), QSet<int>{minha});
    // The text becomes "D'AGUA%", which no description holds, so the list must empty. Were the
    // sign taken as a wildcard, the row would still match. The backspace below brings the row back
    // for Enter to choose.
    busca.digitar(u'%');
    EXPECT_TRUE(Listadas(busca).isEmpty());
    busca.digitar(u'\b');
    // Enter chooses the proposal
    busca.digitar(u'\r');
    EXPECT_TRUE(busca.escolheu());
    EXPECT_EQ(busca.cbpropcodEscolhido(), minha);
}

TEST_F(BuscaCopiaPropostaTest, FiltrosDeCestaEClienteSaoValoresLigados)
{
    const int daCesta = Gravada("CESTA DO FILTRO", "0", {Item(90101, "24.90", 1)});
    const int outraCesta = Gravada("CESTA DE OUTRA REFERENCIA", "0", {Item(90101, "24.90", 1)});
    // Moves this proposal to basket 90152, while the other two keep 90150, the basket the filter
    // cases rely on.
    ExecutarComando(QStringLiteral("update cbprop set cbpropcbprocod = 90152 where cbpropcod = :0"), outraCesta);
    const int outroCliente = Gravada("CESTA DE OUTRO CLIENTE", "0", {Item(90101, "24.90", 1)});
    // The next customer code after the first one, so the third proposal differs from the others by
    // customer alone.
    const int cliente2 = Contar(QStringLiteral("select min(cliparcod) from cli where cliparcod > :0"), Cliente());
    ExecutarComando(QStringLiteral("update cbprop set cbpropcliparcod = :0 where cbpropcod = :1"), {cliente2, outroCliente});
    TFiltrosBuscaPropostaCesta f;
    f.funcionario = FuncionarioUsuarioLogado();
    // A 0 leaves that filter out. The last case shows that the two are joined by "and": one
    // proposal has basket 90152 and another has cliente2, but none has both, so nothing is listed.
    const struct {
        int cesta, cliente;
        bool veDaCesta, veOutraCesta, veOutroCliente;
    } casos[] = {{0, 0, true, true, true}, {90150, 0, true, false, true}, {0, cliente2, false, false, true}, {90152, cliente2, false, false, false}};
    for (const auto &c : casos) {
        f.cesta = c.cesta;
        f.cliente = c.cliente;
        const QSet<int> l = ListadasSQL(f);
        EXPECT_EQ(l.contains(daCesta), c.veDaCesta) << c.cesta << " " << c.cliente;
        EXPECT_EQ(l.contains(outraCesta), c.veOutraCesta) << c.cesta << " " << c.cliente;
        EXPECT_EQ(l.contains(outroCliente), c.veOutroCliente) << c.cesta << " " << c.cliente;
    }
}

TEST_F(BuscaCopiaPropostaTest, CopiaDeAprovadaComDescontoFicaPendenteSemDescontoAosPrecosDeHoje)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA PARA COPIAR"));
    // The discount and the invoice note are set because the copy must drop them; the other two
    // notes must survive.
    p.cbproppercdesc = Decimal(5);
    p.cbpropobs = QStringLiteral("OBS DO CLIENTE");
    p.cbpropobsnf = QStringLiteral("OBS DA NOTA");
    p.cbpropobssep = QStringLiteral("OBS DA SEPARACAO");
    // A price of 1.00 is deliberately not today's price, so a copy that carried the old prices
    // over would be noticed below.
    p.itens = {Item(90101, "1.00", 2), Item(90103, "1.00", 1), Item(90105, "1.00", 3)};
    ServicoProposta::CalcularTotais(p);
    ServicoProposta::Gravar(p);
    ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'A' where cbpropcod = :0"), p.cbpropcod);
    // the third product no longer sells its main packaging: left out of the copy
    ExecutarComando(QStringLiteral("update uve set uvedispven = 'N' where uveprocod = 90105 and uvetipo = 'P'"));

    const PropostaCesta c = TServicoCestaPropCopiarProposta(false, p.cbpropcod, p.itens).Executar();
    // Code 0 marks the copy as not yet saved: Executar returns it in memory and leaves saving to
    // the caller.
    EXPECT_EQ(c.cbpropcod, 0);
    EXPECT_EQ(c.cbpropsta, QStringLiteral("P"));
    EXPECT_TRUE(c.cbproppercdesc.ehZero());
    EXPECT_TRUE(c.cbpropobsnf.isEmpty());
    EXPECT_EQ(c.cbpropobs, p.cbpropobs);
    EXPECT_EQ(c.cbpropobssep, p.cbpropobssep);
    EXPECT_EQ(c.cbpropdes, p.cbpropdes);
    EXPECT_EQ(c.cbpropcliparcod, p.cbpropcliparcod);
    EXPECT_EQ(c.cbpropcbprocod, p.cbpropcbprocod);
    ASSERT_EQ(c.itens.size(), 2);
    Decimal soma;
    for (const ItemProposta &i : c.itens) {
        EXPECT_NE(i.procod, 90105);
        // The expected price is asked under the copy's own conditions, the same ones the copy has
        // to be priced with.
        const Decimal hoje = QVariant(PrecoProdutoProposta(ServicoProposta::Condicoes(c), i.procod)).value<Decimal>();
        EXPECT_EQ(i.vl, hoje) << i.procod;
        EXPECT_NE(i.vl, Decimal(1)) << i.procod;
        soma += i.qtde * i.vl;
    }
    // The total covers just the two items kept. With no discount, the net value has to equal it.
    EXPECT_EQ(c.cbpropvl, soma);
    EXPECT_EQ(c.cbpropvlven, c.cbpropvl);
}

TEST_F(BuscaCopiaPropostaTest, CopiaDeClienteNaoCadastradoPrecificaComoClienteZero)
{
    // the first customer has a price column of its own for the plan: its prices differ from 0's
    const int coluna = Contar(QStringLiteral("select coalesce((select ppclpcod from pp where ppcod = :0), 0)"), Plano()) == 3 ? 1 : 3;
    // The column is picked to differ from the plan's: 1 when the plan uses 3, otherwise 3,
    // including a plan with none, read as 0. The upsert makes it hold even if the customer already
    // has a row for this plan.
    ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippclpcod) values (:0, :1, :2) "
                                   "on conflict (clippcliparcod, clippppcod) do update set clippclpcod = excluded.clippclpcod"),
                    {Cliente(), Plano(), coluna});
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA SEM CADASTRO"));
    p.cbpropcadcli = QStringLiteral("S");
    p.cbpropclinome = QStringLiteral("MERCADO NOVO");
    p.cbpropclicnpj = QStringLiteral("11.222.333/0001-81");
    p.cbpropecliemail = QStringLiteral("a@b.com");
    p.cbpropcliuf = QStringLiteral("SP");
    p.cbpropclimuncod = Contar(QStringLiteral("select min(muncod) from mun where munufsigla = 'SP'"));
    p.cbpropclifone = QStringLiteral("1133334444");
    p.cbpropclicontato = QStringLiteral("MARIA");
    p.itens = {Item(90101, "1.00", 1)};
    ServicoProposta::CalcularTotais(p);
    ServicoProposta::Gravar(p);   // the customer code typed before unticking stays on the row
    // A precondition of the test: the stored row still names the registered customer, so a copy
    // priced by that code would get the wrong price.
    ASSERT_EQ(Contar(QStringLiteral("select cbpropcliparcod from cbprop where cbpropcod = :0"), p.cbpropcod), Cliente());

    const PropostaCesta c = TServicoCestaPropCopiarProposta(false, p.cbpropcod, p.itens).Executar();
    ASSERT_EQ(c.itens.size(), 1);
    TCondicoesProposta zero = ServicoProposta::Condicoes(c);
    ASSERT_EQ(zero.cliente, 0);
    TCondicoesProposta carteira = zero;
    // The same conditions with only the customer changed, so any difference in price comes from
    // the customer.
    carteira.cliente = Cliente();
    const Decimal precoZero = QVariant(PrecoProdutoProposta(zero, 90101)).value<Decimal>();
    // Without this difference the last check would pass whichever customer the copy was priced
    // for.
    ASSERT_NE(precoZero, QVariant(PrecoProdutoProposta(carteira, 90101)).value<Decimal>());
    EXPECT_EQ(c.itens[0].vl, precoZero);
}

TEST_F(BuscaCopiaPropostaTest, RecusasDaCopia)
{
    const QList<ItemProposta> itens = {Item(90101, "24.90", 1)};
    // The second case breaks both rules at once and expects the editing message, which fixes the
    // order of the checks. The proposal code, 0 or 1, makes no difference to the refusal.
    const struct {
        bool editando;
        int cod;
        bool comItens;
        QString mensagem;
    } casos[] = {{true, 1, true, kCopiaPropostaEmEdicao}, {true, 0, false, kCopiaPropostaEmEdicao}, {false, 1, false, kCopiaPropostaSemItens},
                 {false, 0, false, kCopiaPropostaSemItens}};
    for (const auto &c : casos) {
        try {
            // The refusal comes from the constructor, so no service object exists for a copy that
            // is not allowed and Executar is not reached.
            const TServicoCestaPropCopiarProposta servico(c.editando, c.cod, c.comItens ? itens : QList<ItemProposta>());
            (void)servico;
            ADD_FAILURE() << "aceitou " << c.editando << c.cod;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
    }
}

// The window: "&Buscar" shows the proposal chosen in the list and closes the history; "Salv.Como"
// refused while editing; the copy unsaved, pending, without discount, then saved as a new one.
TEST_F(BuscaCopiaPropostaTest, JanelaBuscaCopiaEGravaACopia)
{
    DarDireitos(QStringLiteral("demo"), QStringLiteral("formcestaprop"), true, true, true);
    const int origem = Gravada("CESTA APROVADA DA JANELA", "5", {Item(90101, "1.00", 2), Item(90103, "1.00", 1)}, 0, "A");
    // Raises the stock of both products in company 1 so that a shortage cannot get in the way of
    // saving the copy.
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 1000 where estprocod in (90101, 90103) and estempparcod = 1"));
    TFormCestaProp j;
    j.definirChaveMenu(QStringLiteral("formcestaprop"));
    AtivarJanela(&j);
    EXPECT_FALSE(BotaoBarra(&j, QStringLiteral("tbSalvComo"))->isEnabled());

    // the history holds rows until a proposal is searched
    j.AbaHistorico->GridNF->setRowCount(3);
    // Queued before the click because the search runs as a dialog inside it: when click returns,
    // the choice has already been made.
    resp.responderCom([origem](QWidget *d) {
        auto *busca = qobject_cast<TFormCestaPropBusca *>(d);
        ASSERT_TRUE(busca);
        // The source is approved, so it is missing from the list until the pending tick is
        // removed. The row must also be the current one before Enter, which chooses the current
        // row.
        busca->CheckPendente->setChecked(false);
        for (int i = 0; i < busca->quantidadeLinhas(); ++i)
            if (busca->codigoNaLinha(i) == origem) busca->QueryLoc->irParaPosicao(i);
        busca->digitar(u'\r');
    });
    BotaoBarra(&j, QStringLiteral("tbBuscar"))->click();
    ASSERT_EQ(j.proposta().cbpropcod, origem);
    EXPECT_EQ(j.AbaHistorico->GridNF->rowCount(), 0);
    EXPECT_TRUE(BotaoBarra(&j, QStringLiteral("tbSalvComo"))->isEnabled());

    // "Não" leaves everything as it was
    resp.responder(QStringLiteral("Não"));
    BotaoBarra(&j, QStringLiteral("tbSalvComo"))->click();
    EXPECT_EQ(j.proposta().cbpropcod, origem);
    EXPECT_FALSE(j.editando());

    resp.responder(QStringLiteral("Sim"));
    BotaoBarra(&j, QStringLiteral("tbSalvComo"))->click();
    ASSERT_TRUE(j.editando());
    EXPECT_EQ(j.proposta().cbpropcod, 0);
    EXPECT_TRUE(j.PanelCodigo->text().isEmpty());
    EXPECT_TRUE(j.RbPendente->isChecked());
    EXPECT_EQ(j.EditPercDesc->text(), QStringLiteral("0,0000"));
    EXPECT_EQ(j.proposta().cbpropvlven, j.proposta().cbpropvl);
    EXPECT_EQ(j.EditCliDes->text().isEmpty(), false);
    EXPECT_EQ(j.DBGridItens->rowCount(), 2);

    // copying while editing is refused
    resp.responder(QStringLiteral("Sim"));
    // Two answers are queued because two dialogs follow: the confirmation first, then the message
    // with the refusal.
    resp.responder(QStringLiteral("OK"));
    // Calls the handler directly, so the refusal is tested whatever the state of the button.
    j.tbSalvComoClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(kCopiaPropostaEmEdicao)) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(j.editando());

    resp.responder(QStringLiteral("OK"));
    BotaoBarra(&j, QStringLiteral("tbGravar"))->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Proposta gravada com sucesso!"))) << resp.ultimoTexto().toStdString();
    const int nova = j.proposta().cbpropcod;
    // A higher code shows that a new row was inserted and the source was not overwritten.
    ASSERT_GT(nova, origem);
    // Joins status, action, discount and the test of net against gross value into one text, so a
    // single comparison covers them. The cast to two places fixes the discount as "0.00".
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select trim(cbpropsta) || '/' || cbpropacao || '/' || cbproppercdesc::numeric(9,2) "
                                                   "|| '/' || (cbpropvl = cbpropvlven) from cbprop where cbpropcod = :0"),
                                    nova)),
              QStringLiteral("P/INSERT-Tela Proposta Cesta Básica/0.00/true"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), nova), 2);
}

} // namespace
