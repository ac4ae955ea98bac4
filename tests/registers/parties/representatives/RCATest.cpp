// The sales-representative register: the representative's rules and save (headless), the
// window driven offscreen (typing, a refused field on its page, a failed save that keeps
// what was typed, delete refusals) and the debit/credit position computed by the database.
#include "registers/parties/RCATeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/input/TextoControle.h"
#include "registers/parties/representatives/DebitoCreditoRCA.h"
#include "registers/parties/representatives/FormRCA.h"
#include "framework/forms/LetrasAlt.h"
#include <QPushButton>
#include <QToolButton>
#include "registers/parties/representatives/PainelDebitoCreditoRCA.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// The first two tests work on the data module alone; the others, wholly or in part, drive the
// window on top of it. The helpers keep the headless tests short: one fills a new representative
// up to the fields under test, the other turns a refusal into its message and the page it belongs
// to.
class RCATest : public RCATeste {
protected:
    // Every required field of a new representative but the supervisor and the company.
    static void completar(TDMRCACadastro &dm, const QString &nome, const QString &cpf)
    {
        // A representative is spread over two datasets, QPar for the partner row and QPapel for
        // the representative row. The two short functions keep the assignments below from mixing
        // them up.
        auto par = [&](const char *c, const QVariant &v) { dm.QPar.campo(QString::fromLatin1(c)).definirValor(v); };
        auto rca = [&](const char *c, const QVariant &v) { dm.QPapel.campo(QString::fromLatin1(c)).definirValor(v); };
        par("parcnpjcpf", cpf);
        par("pardes", nome);
        par("parfan", nome);
        par("parmuncod", kMunSP);
        par("parrg", QStringLiteral("123456"));
        rca("rcacrcod", 1);
    }

    // Runs the action and gives back the message of the exception it raised, or an empty string
    // when it passed, so a caller can compare both outcomes as plain text.
    static QString mensagemDe(const std::function<void()> &acao, int *pagina = nullptr)
    {
        try {
            acao();
        } catch (const ErroDataSet &e) {
            // The tag of the refused field holds the number of its page. An error with no field
            // gives -1, while an exception of the general kind below leaves the caller's value as
            // it was.
            if (pagina) *pagina = e.campo() ? e.campo()->tag() : -1;
            return e.mensagem();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
};

TEST_F(RCATest, RegrasDoRepresentanteNovo)
{
    TDMRCACadastro dm(nullptr);
    // Code 0 opens the register with no record, so the insertion that follows has no earlier
    // representative to take values from.
    dm.Abrir(0);
    dm.Incluir();
    // The values a new record gets before anything is typed: commission type "P" and situation
    // "A".
    EXPECT_EQ(dm.QPapel.campo(QStringLiteral("rca_tipo_comissao")).texto(), QStringLiteral("P"));
    EXPECT_EQ(dm.QPar.campo(QStringLiteral("parsit")).texto(), QStringLiteral("A"));
    completar(dm, QStringLiteral("ANA REPRESENTANTE"), QStringLiteral("529.982.247-25"));
    // Taken before the first save, so that the repeated attempts below can be shown to add a
    // single partner.
    const int partes = Contar(QStringLiteral("select count(*) from par"));

    // the required fields of "Dados Gerenciais" are refused on that page, in order
    int pagina = -1;
    EXPECT_EQ(mensagemDe([&] { dm.Gravar(); }, &pagina), QStringLiteral("É obrigatório o preenchimento do campo \"Supervisor\""));
    EXPECT_EQ(pagina, pgDadosGerenciais);
    // Filling one field lets the next attempt get as far as the following one: with the supervisor
    // in place, the refusal moves on to the company.
    dm.QPapel.campo(QStringLiteral("rcasupparcod")).definirValor(kSupervisorAtivo);
    EXPECT_EQ(mensagemDe([&] { dm.Gravar(); }, &pagina), QStringLiteral("É obrigatório o preenchimento do campo \"Empresa\""));
    EXPECT_EQ(pagina, pgDadosGerenciais);
    dm.QPapel.campo(QStringLiteral("rca_fv_empparcod")).definirValor(kEmpresaRCA);

    // the order margin: 0 and 100 are accepted, just above 100 is not
    struct Caso {
        const char *margem;
        bool aceita;
    };
    // The refused margins come first, while the new record is still unsaved. "0" then makes the
    // first save that goes through, and "100" and "35,5" alter that same record.
    const Caso casos[] = {{"100,01", false}, {"-0,01", false}, {"0", true}, {"100", true}, {"35,5", true}};
    int codigo = 0;
    for (const Caso &c : casos) {
        // A refused save leaves the record in edition, so the next margin is simply typed over;
        // after a successful one the edition is over and has to be opened again.
        if (!dm.Editando()) dm.Alterar();
        dm.QPapel.campo(QStringLiteral("rcamargempedido")).definirTexto(QString::fromLatin1(c.margem));
        const QString m = mensagemDe([&] { dm.Gravar(); }, &pagina);
        if (c.aceita) {
            EXPECT_TRUE(m.isEmpty()) << c.margem << ": " << m.toStdString();
            codigo = dm.Codigo();
            // Compared as decimals and not as text, because the margin is typed with a comma and
            // the database may give the same number with other trailing zeros.
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select rcamargempedido from rca where rcaparcod = :0"), codigo)),
                      Decimal::deTexto(QString::fromLatin1(c.margem)));
        } else {
            EXPECT_EQ(m, MensagemMargemPedidoRCA) << c.margem;
            EXPECT_EQ(pagina, pgDadosGerenciais);
            EXPECT_TRUE(dm.Editando());
        }
    }
    // Stops here if none of the margins was saved, since the query below needs a real code.
    ASSERT_GT(codigo, 0);
    // Three successful saves, one new partner: the first inserted it and the other two updated it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes + 1);
    // The CPF was given as 529.982.247-25 and is looked up by its digits alone, 52998224725. The
    // join also proves that both rows were written under the same code.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join rca on rcaparcod = parcod where parcod = :0 and parcnpjcpf = '52998224725' "
                                    "and pardcad is not null and rca_tipo_comissao = 'P' and rcasupparcod = 2601"),
                     codigo),
              1);
}

TEST_F(RCATest, NovoSegueForcaDeVendasDoAnterior)
{
    // The two representatives differ in sales force but not in routing, so a flag copied from the
    // wrong column would show in the second case.
    criarRCA(2610, QStringLiteral("COM FORCA"), kMunSP, QStringLiteral("rcaav = 'S', rca_usa_roterizacao = 'S'"));
    criarRCA(2611, QStringLiteral("SEM FORCA"), kMunSP, QStringLiteral("rcaav = 'N', rca_usa_roterizacao = 'S'"));
    struct Caso {
        int mostrado;
        const char *av, *roterizacao;
    };
    // Code 0 means no representative was shown before the insertion; both flags then start as "N".
    for (const Caso &c : {Caso{2610, "S", "S"}, Caso{2611, "N", "S"}, Caso{0, "N", "N"}}) {
        // A data module of its own for each case, so the only earlier representative it knows is
        // the one just opened.
        TDMRCACadastro dm(nullptr);
        dm.Abrir(c.mostrado);
        dm.Incluir();
        EXPECT_EQ(dm.QPapel.campo(QStringLiteral("rcaav")).texto(), QString::fromLatin1(c.av)) << c.mostrado;
        EXPECT_EQ(dm.QPapel.campo(QStringLiteral("rca_usa_roterizacao")).texto(), QString::fromLatin1(c.roterizacao)) << c.mostrado;
        dm.Cancelar();
    }
}

TEST_F(RCATest, JanelaRecusaNaPaginaEGuardaODigitado)
{
    QPointer<TFormRCA> j = abrir<TFormRCA>();
    // The expected text is exactly 31 characters long; whatever the title carries after it is not
    // compared.
    EXPECT_EQ(j->windowTitle().left(31), QStringLiteral("Manutenção de Vendedores / RCAs"));
    // With no record in hand the list buttons and the debit/credit date are disabled; the
    // insertion started below must enable them.
    for (QToolButton *b : j->BotoesLista) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(j->DateTimePickerDebCred->isEnabled());
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    for (QToolButton *b : j->BotoesLista) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(j->DateTimePickerDebCred->isEnabled());
    const int partes = Contar(QStringLiteral("select count(*) from par"));

    // Typed in this order, as a user would. Several entries are deliberately not in their stored
    // form (accents, small letters, a letter in the RG, a formatted CPF), and supervisor and
    // company are left out for the refusals further down.
    const std::pair<QLineEdit *, const char *> digitados[] = {
        {j->DBEditParCNPJCPF, "111.444.777-35"}, {j->DBEditParDes, "joão vendedor"}, {j->DBEditParFan, "joão"},
        {j->DBEditParMunCod, "3550308"},         {j->DBEditParRG, "12a34"},          {j->DBEditParEmail, "Joao@Exemplo.com"},
        {j->DBEditCRCod, "1"},                   {j->DBEditMargem, "12,5"},
    };
    for (const auto &[edit, texto] : digitados) {
        edit->setFocus();
        // The names hold accented letters, which take more than one byte in UTF-8, so fromLatin1
        // would break them.
        Digitar(edit, QString::fromUtf8(texto));
    }
    // Takes the focus off the last field typed in, so that leaving it is handled like the others
    // before the texts are checked.
    j->DBEditParDes->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(j->DBEditParRG->text(), QStringLiteral("1234")) << "the RG takes digits only";
    EXPECT_EQ(j->DBEditParEmail->text(), QStringLiteral("joao@exemplo.com"));
    j->DateTimePickerDebCred->setDate(QDate(2026, 2, 1));

    // no supervisor: the message, the page "Dados Gerenciais" in front, nothing saved
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Supervisor\""))) << resp.ultimoTexto().toStdString();
    // Index 1 is the page "Dados Gerenciais". The refusal has to bring it to the front and put the
    // cursor in the field, otherwise the user would read a message about a field that is not in
    // view.
    EXPECT_EQ(j->PageControl1->currentIndex(), 1);
    EXPECT_EQ(j->focusWidget(), j->DBEditSupCod);
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
    Reativar(j);

    // a code typed in the focused lookup that does not exist is refused at the save
    j->DBEditEmpCod->setFocus();
    Digitar(j->DBEditEmpCod, QStringLiteral("2600"));
    // The supervisor is typed last and keeps the focus. A QToolButton does not by default take the
    // focus when clicked, so the save cannot count on the field having been left and checked.
    j->DBEditSupCod->setFocus();
    Digitar(j->DBEditSupCod, QStringLiteral("99"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Código \"Supervisor\" inexistente!"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
    Reativar(j);
    // The refused 99 is still in the field; selecting it makes the new code replace it instead of
    // being added to it.
    j->DBEditSupCod->selectAll();
    Digitar(j->DBEditSupCod, QStringLiteral("2601"));
    j->DBEditMargem->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->EditSupDes->text(), QStringLiteral("SUPERVISOR ATIVO"));

    // the database refuses the representative row: the message, nothing committed, the typing kept
    ExecutarComando(QStringLiteral("create or replace function f_teste_recusa_rca() returns trigger language plpgsql as $$ begin "
                                   "raise exception 'representante recusado pelo teste'; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_recusa_rca before insert on rca for each row execute function f_teste_recusa_rca()"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("representante recusado pelo teste"))) << resp.ultimoTexto().toStdString();
    // The partner and the representative belong to one transaction, so a refusal of the second
    // must leave no partner behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par")), partes);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod > 0 and rcasupparcod = 2601 and rcamargempedido = 12.5")), 0);
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    // What stays on the screen is the text already in capitals and without accents. The dataset
    // keeps its value too, so a new save needs no retyping.
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("JOAO VENDEDOR"));
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("rcamargempedido")).decimal(), Decimal::deTexto(QStringLiteral("12,5")));
    // The trigger refuses any insert into rca, so it has to go before the save is tried again.
    ExecutarComando(QStringLiteral("drop trigger teste_recusa_rca on rca"));
    Reativar(j);

    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    const int codigo = j->DM->Codigo();
    ASSERT_GT(codigo, 0);
    // Traces each typed value to its stored form: 111.444.777-35 to 11144477735, "joão vendedor"
    // to JOAO VENDEDOR, 12a34 to 1234, "12,5" to 12.5. The date set in the picker and the default
    // commission type are checked in the same row.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par join rca on rcaparcod = parcod where parcod = :0 and parcnpjcpf = '11144477735' "
                                    "and pardes = 'JOAO VENDEDOR' and parrg = '1234' and paremail = 'joao@exemplo.com' and rcamargempedido = 12.5 "
                                    "and rca_fv_empparcod = 2600 and rca_d_debcred = '2026-02-01' and rca_tipo_comissao = 'P'"),
                     codigo),
              1);
    EXPECT_EQ(j->EditEmpDes->text(), QStringLiteral("EMPRESA RCA"));
    EXPECT_EQ(j->EditCRDes->text(), QStringLiteral("CATEGORIA A"));

    // Ctrl with the arrows moves between the pages
    j->PageControl1->setCurrentIndex(0);
    QTest::keyClick(j->DBEditParDes, Qt::Key_Left, Qt::ControlModifier);
    // Going left from the first page wraps round to the last, and going right from there returns
    // to the first.
    EXPECT_EQ(j->PageControl1->currentIndex(), j->PageControl1->count() - 1);
    QTest::keyClick(j->DBEditParDes, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(j->PageControl1->currentIndex(), 0);
    delete j;
}

TEST_F(RCATest, ExclusaoRecusadaPorClientesEParceiroFica)
{
    criarRCA(2620, QStringLiteral("PRINCIPAL"));
    criarRCA(2621, QStringLiteral("ALTERNATIVO"));
    criarRCA(2622, QStringLiteral("OS DOIS"));
    criarRCA(2623, QStringLiteral("LIVRE"));
    // The third argument is the main representative. Client 2630 has 2620 and client 2631 has
    // 2622; the clirca rows below add 2621 and 2622 as alternatives of 2630, which makes 2622
    // both.
    criarCliente(2630, QStringLiteral("CLIENTE UM"), 2620);
    criarCliente(2631, QStringLiteral("CLIENTE DOIS"), 2622);
    ExecutarComando(QStringLiteral("insert into clirca (clircacliparcod, clircarcaparcod) values (2630, 2621), (2630, 2622)"));
    const QString principal = QStringLiteral("Exclusão Rejeitada. RCA está vinculado a clientes como RCA principal!");
    const QString alternativo = QStringLiteral("Exclusão Rejeitada. RCA está vinculado a clientes como RCA alternativo!");

    QPointer<TFormRCA> j = abrir<TFormRCA>();
    struct Caso {
        int rca;
        QStringList mensagens;
    };
    for (const Caso &c : {Caso{2620, {principal}}, Caso{2621, {alternativo}}, Caso{2622, {principal, alternativo}}}) {
        // Clears the texts of the previous case, since the number of messages is checked below.
        resp.limpar();
        j->DM->Abrir(c.rca);
        // One answer for each message expected: 2622 is refused on both grounds and so needs two.
        for (int i = 0; i < c.mensagens.size(); ++i) resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbExcluir");
        // An assertion that stops the test, because the next loop reads the texts by index and
        // would go past the end if fewer had come.
        ASSERT_EQ(resp.textos().size(), c.mensagens.size()) << c.rca;
        for (int i = 0; i < c.mensagens.size(); ++i) EXPECT_TRUE(resp.textos()[i].endsWith(c.mensagens[i])) << c.rca;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = :0"), c.rca), 1);
        Reativar(j);
    }

    // a free representative: the question, then only the representative row goes
    j->DM->Abrir(2623);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("tem certeza que deseja excluir o Representante Comercial de Venda")));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("\"LIVRE\"")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = 2623")), 0);
    // The partner row is a record of its own and outlives the role of representative.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcod = 2623")), 1);
    delete j;
}

TEST_F(RCATest, DebitoCreditoCalculadoPeloBanco)
{
    // The limit of 100 comes back below as the extra value, and the start date of 2020 takes in
    // the invoices, which are issued on the current date.
    criarRCA(2640, QStringLiteral("COM DEBCRED"), kMunSP,
             QStringLiteral("rcausadebcred = 'S', rcadclimite = 100, rca_d_debcred = '2020-01-01', rca_usa_bonif_troca_dc = 'S', "
                            "rca_debcred_perc_bonus = 0"));
    criarRCA(2641, QStringLiteral("SEM DEBCRED"), kMunSP, QStringLiteral("rcausadebcred = 'N', rcadclimite = 100"));
    // One order and two invoices count; the rest are there to be left out. Order 26001 gives 10 x
    // 5 = 50 at table price and 10 x 4.5 = 45 as sold. Invoice 26001 gives 2 x 100 = 200 against
    // 220 sold, and 26002, of operation 'TR', gives 300. Order 26002 is 'FT', invoice 26003 has an
    // operation with status 'C' and invoice 26004 is 'EX'.
    for (const char *sql : {
             "insert into opnf (opnfcod, opnftopnfcod, opnfsta) values (2600, 'VE', 'GC'), (2601, 'TR', 'GC'), (2602, 'VE', 'C') "
             "on conflict do nothing",
             "insert into pv (pvcod, pvempparcod, pvrcaparcod, pvsta) values (26001, 2600, 2640, 'AA'), (26002, 2600, 2640, 'FT')",
             "insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod, pviqtde, pvivltab, pvivlven) values "
             "(26001, 2600, 1, 1, 10, 5, 4.5), (26002, 2600, 1, 1, 10, 5, 1)",
             "insert into nf (nfcod, nfempparcod, nfrcaparcod, nfopnfcod, nfsta, nfdtemi) values "
             "(26001, 2600, 2640, 2600, 'NA', current_date), (26002, 2600, 2640, 2601, 'NA', current_date), "
             "(26003, 2600, 2640, 2602, 'NA', current_date), (26004, 2600, 2640, 2600, 'EX', current_date)",
             "insert into nfi (nfinfcod, nfiqtde, nfivltab, nfivl) values (26001, 2, 100, 220), (26002, 1, 300, 300), (26003, 1, 1, 999), "
             "(26004, 1, 1, 999)",
         })
        ExecutarComando(QString::fromLatin1(sql));

    const TDebitoCreditoRCA dc = CalcularDebitoCreditoRCA(kEmpresaRCA, 2640, QStringLiteral("S"));
    auto d = [](const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); };
    EXPECT_EQ(dc.grupo(0, 0), d("50")) << "open orders only, at table prices";
    EXPECT_EQ(dc.grupo(0, 1), d("45"));
    // The difference is sold less table, 45 - 50 = -5, and the next column is that difference as a
    // percentage of the table value, -5 / 50 = -10%.
    EXPECT_EQ(dc.grupo(0, 2), d("-5"));
    EXPECT_EQ(dc.grupo(0, 3), d("-10"));
    EXPECT_EQ(dc.grupo(1, 1), d("220")) << "cancelled operations and excluded invoices do not count";
    // 220 sold less 200 at table price gives 20, which is 10% of 200.
    EXPECT_EQ(dc.grupo(1, 2), d("20"));
    EXPECT_EQ(dc.grupo(1, 3), d("10"));
    EXPECT_EQ(dc.grupo(4, 1), d("300"));
    // The 'TR' invoice weighs on the balance with its whole value, not with a difference from the
    // table price.
    EXPECT_EQ(dc.grupo(4, 2), d("-300"));
    EXPECT_EQ(dc.vlExtra(), d("100"));
    // Adds the differences of the groups and the extra value: -5 + 20 - 300 + 100 = -185.
    EXPECT_EQ(dc.saldo(), d("-185"));

    // without "Usa Débito/Crédito" the server is not asked at all (its function may even be missing)
    ExecutarComando(QStringLiteral("alter function f_calc_debcred(integer, integer, date, date, integer) rename to f_calc_debcred_fora"));
    const TDebitoCreditoRCA zero = CalcularDebitoCreditoRCA(kEmpresaRCA, 2641, QStringLiteral("N"));
    for (const Decimal &v : zero.valores) EXPECT_TRUE(v.ehZero());
    // The name has to be restored before the window opens, because showing 2640 calculates its
    // position again.
    ExecutarComando(QStringLiteral("alter function f_calc_debcred_fora(integer, integer, date, date, integer) rename to f_calc_debcred"));

    // the panel: a negative balance in red, a representative without debit/credit all "0,00"
    QPointer<TFormRCA> j = abrir<TFormRCA>();
    j->DM->Abrir(2640);
    EXPECT_EQ(j->PainelDebCred->EditSaldo->text(), QStringLiteral("-185,00"));
    EXPECT_EQ(j->PainelDebCred->EditSaldo->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(j->PainelDebCred->Caixa(1, 1)->text(), QStringLiteral("220,00"));
    EXPECT_EQ(j->PainelDebCred->Resumo(4)->text(), QStringLiteral("-300,00"));
    EXPECT_EQ(j->PainelDebCred->EditVlExtra->text(), QStringLiteral("100,00"));
    EXPECT_EQ(j->DateTimePickerDebCred->date(), QDate(2020, 1, 1));
    // Opened in the same window, right after a representative with values: the boxes must be
    // emptied to zero and the balance must lose its red.
    j->DM->Abrir(2641);
    EXPECT_EQ(j->PainelDebCred->EditSaldo->text(), QStringLiteral("0,00"));
    EXPECT_EQ(j->PainelDebCred->EditSaldo->palette().color(QPalette::Text), QColor(Qt::black));
    // Five groups of four boxes, so all 20 are checked for values left over from 2640.
    for (int g = 0; g < 5; ++g)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(j->PainelDebCred->Caixa(g, c)->text(), QStringLiteral("0,00"));
    delete j;
}

} // namespace

namespace {
// The follow-up pages' "Selecionar" share no Alt letter with the window's "Sair": Alt+S closes,
// the page's own letter selects.
TEST_F(RCATest, SelecionarDasPaginasNaoDivideALetraDoSair)
{
    QPointer<TFormRCA> j = abrir<TFormRCA>();
    QToolButton *sair = j->findChild<QToolButton *>(QStringLiteral("tbSair"));
    // Stops the test when the button is not found, since its text is read on the next line.
    ASSERT_TRUE(sair);
    EXPECT_EQ(LetraAlt(sair->text()), u's');
    // The pages give their buttons the same object name, so one search by name collects them from
    // the whole window.
    for (QPushButton *b : j->findChildren<QPushButton *>(QStringLiteral("bbSelecionar")))
        EXPECT_NE(LetraAlt(b->text()), u's') << b->text().toStdString();
}
} // namespace
