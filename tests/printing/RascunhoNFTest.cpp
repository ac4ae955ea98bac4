// The draft invoices from the database: the print manager's row of "RASCUNHO_NF" with its
// bound filters, the emptiness and layout checks, the desktop file against its golden, the
// receiving-authorisation copies, the customer read once per party and a failure that sends
// nothing.
#include "sales/invoicing/FaturamentoTeste.h"

#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/session/Sessao.h"
#include "printing/FormImprRascNF.h"
#include "printing/ParametrosImprRascNF.h"
#include "printing/RascunhoNF.h"
#include "printing/RascunhoNFDados.h"
#include "printing/RegistroImpressao.h"
#include "printing/invoice-layouts/ImpressoesNotaBalcao.h"
#include "framework/output/FormImpressoras.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace rascunho_nf_teste {

// Each test gets the rows seeded in SetUp, adds invoices with Nota, runs a print entry point and
// then checks three results: the value returned, the desktop file at arquivo() and the last dialog
// text from ultima(). The dialogs are answered by a responder that is one shared instance, so a
// test queues its replies before the call that opens them.
class RascunhoNFTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        // The base set-up has to run first. Party 901 and customers 901 and 902 are only updated
        // below, and an update of rows that do not exist yet would change nothing without failing.
        BaseFaturamento::SetUp();
        // The responder outlives a test, so replies and texts left by the previous one are dropped
        // here. Otherwise ultima() could show an old message.
        RespondedorDialogos::instancia().limpar();
        // Several tests assert that no file was written, which means something only if none is
        // there at the start.
        QFile::remove(arquivo());
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9901, 'GOIANIA', 'GO') on conflict do nothing"));
        // Party 906 gets an address in par but no cli row here; the customer test relies on that
        // to see the address taken from the party.
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (905, 'VENDEDOR UM'), (906, 'FORNECEDOR SEM CLIENTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update par set parfan = 'MERCADO AGUA', parcnpjcpf = '11222333000181', parierg = '123456' where parcod = 901"));
        ExecutarComando(QStringLiteral("update par set parrua = 'RUA DO FORNECEDOR', parbai = 'INDUSTRIAL', parmuncod = 9901, parcep = '74000000' "
                                       "where parcod = 906"));
        // Customers 901 and 902 both start in locality 91. Locality 93 is kept apart for the
        // failure test, which makes reading that one row raise an error.
        ExecutarComando(QStringLiteral("insert into loc (loccod, locdes) values (91, 'SETOR NORTE'), (93, 'SETOR SUL') on conflict do nothing"));
        ExecutarComando(QStringLiteral("update cli set cliruaent = 'RUA 1', clibaient = 'CENTRO', clinroent = '10', clicepent = '74000100', "
                                       "climuncodent = 9901, clifoneent = '6233334444', cliloccod = 91 where cliparcod in (901, 902)"));
        // The three operations differ in opnfsta, which the P_STA filter looks at: value 2 takes
        // 'GC' and 'C', value 1 takes 'G'.
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp) values "
                                       "(9101, 'VENDA ESTOQUE E FISCAL', 'S', 'GC', 'NF'), (9102, 'VENDA FISCAL', 'S', 'C', 'NF'), "
                                       "(9103, 'REMESSA GERENCIAL', 'S', 'G', 'NF')"));
    }

    static QString arquivo() { return PastaAreaTrabalho() + QStringLiteral("/Rascunho.txt"); }

    // An order of the customer with the seller and notes, and its invoice of itens items.
    static void Nota(int nfcod, int numero, int parte, int operacao, int pedido, int carregamento, int itens)
    {
        // Invoices may share an order. The first call creates it and later ones leave it as it is,
        // so an invoice's own operation can differ from its order's: after 9501 with 9101 and 9502
        // with 9102 on order 7001, the order still carries 9101.
        ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod, pvopnfcod, pvsta, pvrcaparcod, pvobsnf) "
                                       "values (:0, 900, :1, :2, 'FT', 905, 'Entregar na doca 2.') on conflict do nothing"),
                        {pedido, parte, operacao});
        // There is no conflict clause here, so nfcod must be new within the test. The totals are
        // fixed, 100.00 + 5.50 = 105.50, and do not follow the items. A carregamento of 0 is bound
        // as a typed null, meaning no loading.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfdtemi, nfsta, nfpvcod, nfcarcod, "
                                       "nfvlpro, nfvlfrete, nfvl, nfpesobruto) values (:0, :1, '1', :2, 900, :3, date '2026-12-09', 'IM', :4, :5, "
                                       "100.00, 5.50, 105.50, 12.5)"),
                        {nfcod, numero, parte, operacao, pedido, carregamento > 0 ? QVariant(carregamento) : QVariant(QMetaType(QMetaType::Int))});
        // Products alternate, starting with 9002, and the quantity is the item's position. With
        // itens = 3 the rows are 9002 x 1 = 7.10, 9001 x 2 = 14.20 and 9002 x 3 = 21.30.
        for (int i = 0; i < itens; ++i)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiuveun, nfiqtde, nfivlunit, nfivl) "
                                           "values (:0, :1, :2, 'UN', :3, 7.10, :4)"),
                            {nfcod, i % 2 == 0 ? 9002 : 9001, i % 2 == 0 ? 9021 : 9011, i + 1, (i + 1) * 7.10});
    }
    // The tests compare only the end of this text with the expected message, so they do not depend
    // on what the dialog puts before it.
    static QString ultima() { return RespondedorDialogos::instancia().ultimoTexto(); }
    // Replaces the printed time so that two runs can be compared. Latin-1 maps each byte to one
    // character and back, so control bytes and accents survive, and the replacement is eight
    // characters like "14:05:09", which keeps the columns aligned.
    static QByteArray SemHora(QByteArray t)
    {
        return QString::fromLatin1(t).replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")), QStringLiteral("hh:mm:ss")).toLatin1();
    }
};

// A 0 in the parameters means no filter, so P_PVCOD alone selects here. Invoice 9503 belongs to
// order 7002 and is there to be left out.
TEST_F(RascunhoNFTest, PedidoDoGerenciadorNoArquivoComSaltoEntreNotas)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 3);
    Nota(9502, 502, 901, 9102, 7001, 0, 2);
    Nota(9503, 503, 902, 9101, 7002, 0, 1);
    DesktopTeste desktop(QStringLiteral("file"));
    // The closing message opens inside the print call, so its reply must already be queued when
    // the call starts.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_TRUE(ImprimirRascunhoNFGerenciador(QStringLiteral("lay0001"), LerParametrosImpressao(QStringLiteral("P_CARCOD=0&P_NFCOD=0&P_PVCOD=7001&P_STA=0")),
                                              PortaArquivo));
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foram impressos 2 rascunhos."))) << ultima().toStdString();
    const QByteArray t = LerArquivo(arquivo());
    // Two invoices give one form feed, the one between them; the file does not end with a page
    // break.
    EXPECT_EQ(t.count('\x0c'), 1);
    EXPECT_FALSE(t.endsWith('\x0c'));
    EXPECT_FALSE(t.contains('\x1b'));
    EXPECT_FALSE(t.contains("CONTROLE: 000503"));
    // The golden holds the time as "hh:mm:ss", so the printed text must go through SemHora before
    // the comparison. The same golden also serves configuration value 1 further down, so the
    // invoices of both tests must stay alike.
    CompararComGabarito(SemHora(t), CaminhoGabarito(__FILE__, QStringLiteral("rascunho-lay0001-pedido.txt")));
}

TEST_F(RascunhoNFTest, FiltrosDoGerenciadorLigadosAosCodigos)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);  // GC
    Nota(9502, 502, 901, 9102, 7001, 0, 1);  // C
    Nota(9503, 503, 902, 9103, 7002, 0, 1);  // G
    Nota(9504, 504, 902, 9101, 7002, 0, 1);
    // An 'EX' invoice must stay out of every selection, even when its code is given, as the last
    // case of the table asks.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = 9504"));
    // Order 7002 has invoices 9503 and 9504, but only 9503 is expected because 9504 is 'EX'. The
    // lists are compared in order, so the selection must also return the codes ascending.
    const struct {
        const char *parametros;
        QList<int> notas;
    } casos[] = {
        {"P_STA=2", {9501, 9502}},
        {"P_STA=1", {9503}},
        {"P_PVCOD=7002", {9503}},
        {"P_NFCOD=9501,9503", {9501, 9503}},
        {"P_NFCOD=0", {9501, 9502, 9503}},
        {"P_NFCOD=9504", {}},  // deleted
    };
    for (const auto &c : casos) {
        const TSelecaoRascunhoNF s =
            TSelecaoRascunhoNF::Filtro(900, FiltroImpressao(QStringLiteral("RASCUNHO_NF"), QString::fromLatin1(c.parametros)));
        EXPECT_EQ(NotasRascunhoNF(s), c.notas) << c.parametros;
        // The emptiness check and the list must agree on the same selection, since the print entry
        // decides from the former whether there is anything to do.
        EXPECT_EQ(ExisteRascunhoNF(s), !c.notas.isEmpty()) << c.parametros;
    }
    // another company's invoice is never selected, given by its code or not
    PrepararEmpresa(Empresa2, 300);
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfsta) values (9601, 1, '1', 901, 910, 9101, 'IM')"));
    // Invoice 9601 belongs to company 910, so asking company 900 for it together with 9501 yields
    // 9501 alone.
    EXPECT_EQ(NotasRascunhoNF(TSelecaoRascunhoNF::Notas(900, {9601, 9501})), QList<int>{9501});
    // An empty list of codes is not the same as P_NFCOD=0: the list selects nothing, while the 0
    // lifts the filter.
    EXPECT_TRUE(NotasRascunhoNF(TSelecaoRascunhoNF::Notas(900, {})).isEmpty()) << "no code selects nothing";
    // a text filter value is refused before any statement
    EXPECT_THROW(FiltroImpressao(QStringLiteral("RASCUNHO_NF"), QStringLiteral("P_NFCOD=1) or (1=1")), std::exception);
}

TEST_F(RascunhoNFTest, VazioAntesDaChaveEChaveDesconhecida)
{
    // The second row is wrong in both ways, with no invoice and an unknown key, and fixes the
    // order of the checks: emptiness is reported first. The last row shows that the key is
    // case-sensitive.
    const struct {
        const char *layout;
        const char *parametros;
        const char *mensagem;
    } casos[] = {
        {"lay0001", "P_PVCOD=7999", "Não existe nada a ser impresso."},
        {"xpto", "P_PVCOD=7999", "Não existe nada a ser impresso."},
        {"xpto", "P_PVCOD=7001", "Layout: xpto não configurado no sistema."},
        {"LAY0001", "P_PVCOD=7001", "Layout: LAY0001 não configurado no sistema."},
    };
    // Puts an invoice on order 7001, so the last two rows get past the emptiness check and reach
    // the one on the key.
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    for (const auto &c : casos) {
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(ImprimirRascunhoNFGerenciador(QString::fromLatin1(c.layout), LerParametrosImpressao(QString::fromLatin1(c.parametros)), PortaArquivo))
            << c.layout;
        // The expected messages carry accents and are UTF-8 literals, hence fromUtf8; the keys and
        // parameters are plain ASCII, for which fromLatin1 is enough.
        EXPECT_TRUE(ultima().endsWith(QString::fromUtf8(c.mensagem))) << c.layout;
        EXPECT_FALSE(QFile::exists(arquivo())) << c.layout;
    }
}

TEST_F(RascunhoNFTest, CopiasDeAutorizacaoNaImpressoraAU)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    Nota(9502, 502, 902, 9101, 7002, 0, 1);
    DesktopTeste desktop(QStringLiteral("file"));
    const TSelecaoRascunhoNF s = TSelecaoRascunhoNF::Notas(900, {9501, 9502});
    // no "AU" printer: the copies are skipped
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The last two arguments ask for the closing message and for the authorisation copies. The
    // return value counts what was printed, so 2 means that the copies were left out although they
    // were asked for.
    EXPECT_EQ(ImprimirRascunhosNF(QStringLiteral("lay0001"), s, PortaArquivo, true, true), 2);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foram impressos 2 rascunhos."))) << ultima().toStdString();
    EXPECT_FALSE(LerArquivo(arquivo()).contains("AUTORIZACAO"));
    // "AU" and the drafts both to the file: the copies follow in the same file
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (900, 'AU', 0, '<Arquivo>')"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Two drafts plus two copies make 4, and the message counts both kinds together.
    EXPECT_EQ(ImprimirRascunhosNF(QStringLiteral("lay0001"), s, PortaArquivo, true, true), 4);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foram impressos 4 rascunhos."))) << ultima().toStdString();
    const QByteArray t = LerArquivo(arquivo());
    EXPECT_EQ(t.count("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 2);
    EXPECT_EQ(t.count("COND. PAGAMENTO"), 2);
    // The drafts print the payment terms and the copies do not, which is why four printed
    // documents hold the text twice. The last of these before the first authorisation heading
    // proves that all the drafts come before the copies.
    EXPECT_LT(t.lastIndexOf("COND. PAGAMENTO"), t.indexOf("AUTORIZACAO"));
    // one draft, no message asked
    EXPECT_EQ(ImprimirRascunhosNF(QStringLiteral("lay0001"), TSelecaoRascunhoNF::Notas(900, {9501}), PortaArquivo, false, false), 1);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // The "AU" printer is still configured, but no copies are asked for, so the count stays at 1.
    // A single draft has its own wording in the message.
    EXPECT_EQ(ImprimirRascunhosNF(QStringLiteral("lay0001"), TSelecaoRascunhoNF::Notas(900, {9501}), PortaArquivo, true, false), 1);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foi impresso um rascunho."))) << ultima().toStdString();
}

TEST_F(RascunhoNFTest, ClienteLidoUmaVezPorParteEEnderecoDeQuemNaoECliente)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    Nota(9502, 502, 901, 9101, 7001, 0, 1);
    Nota(9503, 503, 906, 9101, 7003, 0, 1);
    TLeitorRascunhoNF leitor;
    // The selection has three invoices for two parties. Invoices 9501 and 9502 share party 901,
    // which must be read once, so the reader counts 2 customer reads and not 3.
    const QList<TNotaRascunho> notas = leitor.ler(TSelecaoRascunhoNF::Notas(900, {9501, 9502, 9503}));
    ASSERT_EQ(notas.size(), 3);
    EXPECT_EQ(leitor.leiturasCliente, 2);
    // Checked on the second invoice of party 901, the one that has to be filled from the customer
    // already read.
    EXPECT_EQ(notas[1].cliente.rua, QStringLiteral("RUA 1"));
    EXPECT_EQ(notas[1].descricaoLocalidade, QStringLiteral("SETOR NORTE"));
    EXPECT_EQ(notas[2].cliente.codigo, 906);
    // Party 906 has no customer row, so street and town come from its par row, the town through
    // parmuncod 9901.
    EXPECT_EQ(notas[2].cliente.rua, QStringLiteral("RUA DO FORNECEDOR"));
    EXPECT_EQ(notas[2].cliente.municipio, QStringLiteral("GOIANIA"));
    EXPECT_EQ(notas[0].nomeVendedor, QStringLiteral("VENDEDOR UM"));
    EXPECT_EQ(notas[0].observacao, QStringLiteral("Entregar na doca 2."));
}

// A failure while reading the third of five invoices sends nothing: the previous file stays.
TEST_F(RascunhoNFTest, FalhaNaTerceiraNotaNaoEnviaNada)
{
    // Only the third invoice, 9503, belongs to customer 902; the other four belong to 901. Each
    // gets an order of its own, 7001 to 7005.
    for (int i = 0; i < 5; ++i) Nota(9501 + i, 501 + i, i == 2 ? 902 : 901, 9101, 7001 + i, 0, 1);
    // Moves customer 902 away from locality 91, which it shares with 901. Otherwise the failure
    // could not be tied to the third invoice alone.
    ExecutarComando(QStringLiteral("update cli set cliloccod = 93 where cliparcod = 902"));
    // The table gives up its name so that a view can take it, and the reader's queries on loc then
    // go through the view unchanged.
    ExecutarComando(QStringLiteral("alter table loc rename to loc_teste"));
    // For locality 93 the expression is 1 / (93 - 93), a division by zero that the database raises
    // when the row is read; for 91 it is just the description. Reading therefore works for
    // customer 901 and fails at customer 902.
    ExecutarComando(QStringLiteral("create view loc as select loccod, case when loccod = 93 then (1 / (loccod - 93))::text else locdes end as locdes "
                                   "from loc_teste"));
    // A file with known content is put in place first. Simply having no file afterwards would not
    // tell whether an earlier one had been emptied or replaced.
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior\r\n");
    f.close();
    // No reply is queued, because the error must leave the call before any closing message is
    // shown.
    EXPECT_ANY_THROW(ImprimirRascunhoNFGerenciador(QStringLiteral("lay0001"), LerParametrosImpressao(QStringLiteral("P_PVCOD=7001,7002,7003,7004,7005")),
                                                   PortaArquivo));
    // Comparing the whole content rules out truncation and appending as well as replacement.
    EXPECT_EQ(LerArquivo(arquivo()), QByteArray("anterior\r\n"));
    // The wait box is reached through a global pointer, which must be null again even when the
    // call ends by an exception.
    EXPECT_EQ(FormAguarde, nullptr) << "the wait box is closed";
}

// Every layout key the manager offers reaches its layout over the same selection; conflayrascunho
// names the same keys.
TEST_F(RascunhoNFTest, CadaChaveChegaAoSeuLayout)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 2);
    // The second item created by Nota is product 9001. Its quantity and values become 0 while
    // nfivlunit keeps 7.10, which matters for the price check at the end of the test.
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0, nfivl = 0, nfi_val_vendido = 0 where nfinfcod = 9501 and nfiprocod = 9001"));
    // This is the order's pvobs column, not the pvobsnf that Nota fills. The text is looked for in
    // every layout but those of values 1 and 5.
    ExecutarComando(QStringLiteral("update pv set pvobs = 'Observacao do pedido.' where pvcod = 7001"));
    const struct {
        int conf;
        const char *marca;  // a text only that layout prints
    } casos[] = {
        {1, "QUANTIDADE  DESCRICAO                          EMBALAGEM"},
        {2, "QTDE UN  DESCRICAO                                    CODIGO   PR.UNIT  PR.TOTAL"},
        {3, "ROMANEIO DE ENTREGA E SEPARA"},
        {4, "REFERENCIA   PR.UNIT  PR.TOTAL"},
        {5, "RASCUNHO"},
        {6, "QTDE DE VOL: 0000"},
        {7, "SUB TOTAL: "},
    };
    DesktopTeste desktop(QStringLiteral("file"));
    for (const auto &c : casos) {
        // Turns the configuration value into the layout key. The manager is then called with that
        // key, so a mark found in the output ties the number, the key and the layout together.
        const QString layout = LayoutRascunhoConf(c.conf);
        ASSERT_TRUE(LayoutRascunhoDisponivel(layout)) << c.conf;
        // The file goes before each round; if a layout printed nothing, the previous one's text
        // would otherwise be read again.
        QFile::remove(arquivo());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_TRUE(ImprimirRascunhoNFGerenciador(layout, LerParametrosImpressao(QStringLiteral("P_NFCOD=9501")), PortaArquivo)) << c.conf;
        const QByteArray t = LerArquivo(arquivo());
        EXPECT_TRUE(t.contains(c.marca)) << c.conf;
        // the dates and the total come from the one selection
        EXPECT_TRUE(t.contains("DATA DE EMISSAO: 09/12/2026")) << c.conf;
        // The total is not looked for under value 3, the delivery list.
        if (c.conf != 3) { EXPECT_TRUE(t.contains("105,50")) << c.conf; }
        if (c.conf != 1 && c.conf != 5) { EXPECT_TRUE(t.contains("Observacao do pedido.")) << c.conf; }
    }
    // a quantity 0 prints a unit price of 0,00
    QFile::remove(arquivo());
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    ImprimirRascunhoNFGerenciador(LAY_RASCUNHO_ESPECIAL3, LerParametrosImpressao(QStringLiteral("P_NFCOD=9501")), PortaArquivo);
    bool achou = false;
    // The item of quantity 0 must show 0,00 as unit price and as total, although its nfivlunit
    // still holds 7.10, so the printed price cannot be that column. The line is trimmed because
    // splitting at the line feed may leave a carriage return at its end.
    for (const QByteArray &l : LerArquivo(arquivo()).split('\n'))
        if (l.startsWith("0    UN  ARROZ")) {
            achou = true;
            EXPECT_TRUE(l.trimmed().endsWith("0,00      0,00")) << l.constData();
        }
    // Without this flag the test would pass if no line of the item were found at all.
    EXPECT_TRUE(achou);
}

// The draft entry of the invoice windows and the counter sale: the company's conflayrascunho
// chooses the layout, each value its own (golden per value, the same bytes the layout builds
// from the same invoices); a value naming none prints nothing and names the value; invoices that
// are not the company's say there is nothing to print.
TEST_F(RascunhoNFTest, EntradaDoRascunhoEscolheOLayoutPelaConfiguracao)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 3);
    Nota(9502, 502, 901, 9102, 7001, 0, 2);
    ExecutarComando(QStringLiteral("update pv set pvobs = 'Observacao do pedido.' where pvcod = 7001"));
    // Each row ties a configuration value to the plan function expected behind it, its golden and
    // its mark. Value 1 reuses the golden of the print manager's test, so 9501 must keep three
    // items and 9502 two, as there.
    const struct {
        int conf;
        const TPlanoRascunho &(*plano)();
        const char *gabarito;
        const char *marca;  // a text only that layout prints, once per invoice
    } casos[] = {
        {1, &PlanoRascunhoLay0001, "rascunho-lay0001-pedido.txt", "QUANTIDADE  DESCRICAO                          EMBALAGEM"},
        {2, &PlanoRascunhoEspecial1, "rascunho-conf2-especial1.txt", "QTDE UN  DESCRICAO                                    CODIGO   PR.UNIT  PR.TOTAL"},
        {3, &PlanoRascunhoEspecial2, "rascunho-conf3-especial2.txt", "ROMANEIO DE ENTREGA E SEPARA"},
        {4, &PlanoRascunhoEspecial3, "rascunho-conf4-especial3.txt", "REFERENCIA   PR.UNIT  PR.TOTAL"},
        {5, &PlanoRascunhoLay0003, "rascunho-conf5-lay0003.txt", "RASCUNHO"},
        {6, &PlanoRascunhoEspecial4, "rascunho-conf6-especial4.txt", "QTDE DE VOL: 0000"},
        {7, &PlanoRascunhoEspecial5, "rascunho-conf7-especial5.txt", "SUB TOTAL: "},
    };
    DesktopTeste desktop(QStringLiteral("file"));
    TLeitorRascunhoNF leitor;
    // The invoices are read once, directly, and serve to build the expected bytes for every layout
    // of the table.
    const QList<TNotaRascunho> notas = leitor.ler(TSelecaoRascunhoNF::Notas(900, {9501, 9502}));
    ASSERT_EQ(notas.size(), 2);
    // Collects every output so that two values leading to the same layout are noticed, even if
    // their goldens had been recorded alike.
    QSet<QByteArray> vistos;
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 900"), {c.conf});
        QFile::remove(arquivo());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        // The layout is not passed in: the call takes the company, the codes, the port, whether to
        // show the message and whether to add copies, and finds the layout in the company's
        // configuration.
        EXPECT_EQ(ImprimirRascunhoNF(900, {9501, 9502}, PortaArquivo, true, false), 2) << c.conf;
        EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foram impressos 2 rascunhos."))) << c.conf << ultima().toStdString();
        const QByteArray t = SemHora(LerArquivo(arquivo()));
        CompararComGabarito(t, CaminhoGabarito(__FILE__, QString::fromLatin1(c.gabarito)));
        EXPECT_EQ(t.count(c.marca), 2) << c.conf;
        // The plan is rendered with a fixed time, while the file carries the time of printing.
        // SemHora on both sides leaves only real differences.
        EXPECT_EQ(t, SemHora(TextoRascunhosNF(c.plano(), notas, TCopiaRascunho::Normal, false, QStringLiteral("00:00:00")))) << c.conf;
        EXPECT_FALSE(vistos.contains(t)) << c.conf << " prints what another value printed";
        vistos.insert(t);
    }
    // no layout for the value: nothing printed, and the value named
    for (int conf : {0, 8}) {
        // Values 0 and 8 lie just outside the range 1 to 7 that has layouts. The invoices do
        // exist, so the message about the layout is reached and not the one about an empty
        // selection.
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 900"), {conf});
        QFile::remove(arquivo());
        // Clears the texts of the earlier rounds, so the message checked below must come from this
        // call.
        RespondedorDialogos::instancia().limpar();
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_EQ(ImprimirRascunhoNF(900, {9501, 9502}, PortaArquivo, true, false), 0) << conf;
        EXPECT_FALSE(QFile::exists(arquivo())) << conf;
        EXPECT_TRUE(ultima().endsWith(QStringLiteral("Layout: %1 não configurado no sistema.").arg(conf))) << conf << ultima().toStdString();
    }
    // invoices that are not the company's (or none): nothing to print, whatever the layout;
    // the counter sale, which asks for no message, is told nothing
    PrepararEmpresa(Empresa2, 300);
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfsta) values (9601, 1, '1', 901, 910, 9101, 'IM')"));
    for (int conf : {1, 7}) {
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 900"), {conf});
        // Two ways to have nothing: a code that belongs to company 910, and no code at all. Both
        // must end in the same message, without a file.
        for (const QList<int> &sel : {QList<int>{9601}, QList<int>{}}) {
            QFile::remove(arquivo());
            RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
            EXPECT_EQ(ImprimirRascunhoNF(900, sel, PortaArquivo, true, false), 0) << conf;
            EXPECT_TRUE(ultima().endsWith(QStringLiteral("Não existe nada a ser impresso."))) << conf << ultima().toStdString();
            EXPECT_FALSE(QFile::exists(arquivo())) << conf;
        }
        // No reply is queued after this, and an empty ultima() then shows that no dialog was
        // opened.
        RespondedorDialogos::instancia().limpar();
        EXPECT_EQ(ImprimirRascunhoNF(900, {9601}, PortaArquivo, false, true), 0) << conf;
        EXPECT_TRUE(ultima().isEmpty()) << conf;
    }
    // with the copies asked for and an "AU" printer: every draft again, but never in Especial5
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (900, 'AU', 0, '<Arquivo>')"));
    // Value 1 prints 2 drafts + 2 copies = 4; value 7 prints its 2 drafts and no copies, even
    // though they are asked for.
    for (const auto &[conf, impressos] : {std::pair{1, 4}, std::pair{7, 2}}) {
        ExecutarComando(QStringLiteral("update conf set conflayrascunho = :0 where confempparcod = 900"), {conf});
        EXPECT_EQ(ImprimirRascunhoNF(900, {9501, 9502}, PortaArquivo, false, true), impressos) << conf;
        // Expects 4 - 2 = 2 authorisations for value 1 and 2 - 2 = 0 for value 7. The file is not
        // removed between the rounds, so the 0 also shows that printing replaces the file and does
        // not append to it.
        EXPECT_EQ(LerArquivo(arquivo()).count("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), impressos - 2) << conf;
    }
    // the unknown key and the empty selection of the print manager's row
    Nota(9503, 503, 902, 9101, 7002, 0, 1);
    // The first row needs order 7002 to have an invoice, which is why 9503 was just created. The
    // second has an unknown key and no invoices, and emptiness wins again.
    const struct {
        const char *layout;
        const char *parametros;
        const char *mensagem;
    } gerenciador[] = {
        {"LAY_RASCUNHO_ESPECIAL9", "P_PVCOD=7002", "Layout: LAY_RASCUNHO_ESPECIAL9 não configurado no sistema."},
        {"LAY_RASCUNHO_ESPECIAL9", "P_PVCOD=7999", "Não existe nada a ser impresso."},
        {"LAY_RASCUNHO_ESPECIAL5", "P_PVCOD=7999", "Não existe nada a ser impresso."},
    };
    for (const auto &c : gerenciador) {
        QFile::remove(arquivo());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(ImprimirRascunhoNFGerenciador(QString::fromLatin1(c.layout), LerParametrosImpressao(QString::fromLatin1(c.parametros)), PortaArquivo));
        EXPECT_TRUE(ultima().endsWith(QString::fromUtf8(c.mensagem))) << c.layout << ultima().toStdString();
        EXPECT_FALSE(QFile::exists(arquivo())) << c.layout;
    }
}

// To printer queues (a stub print command keeps each job): the drafts and the copies are two
// jobs; Especial3 sends no set-up before its drafts and the 80-column set-up before its copies.
// With the drafts in the file and the copies to a queue, the file is complete first.
TEST_F(RascunhoNFTest, CopiasParaFilaDeImpressao)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    Nota(9502, 502, 902, 9101, 7002, 0, 1);
    QTemporaryDir fila;
    const QString lp = fila.filePath(QStringLiteral("lp"));
    QFile script(lp);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script copies its standard input to a file numbered by how many jobs the folder already
    // holds. The count is taken before the new file is created, so jobs become trabalho0,
    // trabalho1 and so on in order of arrival; the script itself, named lp, is not counted.
    script.write(QStringLiteral("#!/bin/sh\nn=$(ls '%1' | grep -c trabalho)\ncat > '%1/trabalho'$n\n").arg(fila.path()).toUtf8());
    script.close();
    // The print command is run as a program, so the file needs its execute permission.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The print program is a setting shared by the whole process, so the previous one is kept and
    // put back at the end of the test. The stub's folder is gone once the test is over.
    const QString anterior = ProgramaImpressao();
    DefinirProgramaImpressao(lp);
    ExecutarComando(QStringLiteral("insert into esi (esiempparcod, esiserv, esilay, esiimp) values (900, 'AU', 0, 'autorizacao')"));
    const TSelecaoRascunhoNF s = TSelecaoRascunhoNF::Notas(900, {9501, 9502});
    EXPECT_EQ(ImprimirRascunhosNF(LAY_RASCUNHO_ESPECIAL3, s, QStringLiteral("rascunhos"), false, true), 4);
    // The first job must hold the drafts and the second the copies; the file names carry that
    // order.
    const QByteArray rascunhos = LerArquivo(fila.filePath(QStringLiteral("trabalho0")));
    const QByteArray copias = LerArquivo(fila.filePath(QStringLiteral("trabalho1")));
    EXPECT_FALSE(rascunhos.contains('\x1b'));
    // On a queue the last draft is followed by a form feed too, unlike in the desktop file: two
    // invoices give two here and one there.
    EXPECT_EQ(rascunhos.count('\x0c'), 2) << "between the invoices and at the end";
    // The length 12 is given because the sequence contains a zero byte, at which the literal would
    // otherwise be cut. The literal is split after some escapes because a following "2" or "C"
    // would be read as a further hex digit.
    EXPECT_TRUE(copias.startsWith(QByteArray("\x1bx\x00\x1bP\x1b" "2\x1b\x12\x1b" "CB", 12)));
    EXPECT_EQ(copias.count("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"), 2);
    // the drafts to the file, the copies to the queue
    DesktopTeste desktop(QStringLiteral("file"));
    // The drafts bypass the print command this time, so the copies are the only new job and land
    // in trabalho2.
    EXPECT_EQ(ImprimirRascunhosNF(QStringLiteral("lay0001"), s, PortaArquivo, false, true), 4);
    // "CONTROLE: 00050" is the common beginning of 000501 and 000502, so one pattern counts both
    // drafts.
    EXPECT_EQ(LerArquivo(arquivo()).count("CONTROLE: 00050"), 2);
    EXPECT_FALSE(LerArquivo(arquivo()).contains("AUTORIZACAO"));
    EXPECT_TRUE(LerArquivo(fila.filePath(QStringLiteral("trabalho2"))).contains("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"));
    DefinirProgramaImpressao(anterior);
}

// The draft print window's parameters: a plain code as it is, a formula as the company's
// codes it selects, nothing filled or a wrong shape refused.
TEST_F(RascunhoNFTest, ParametrosDaJanelaDeRascunho)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    Nota(9502, 502, 901, 9102, 7001, 0, 1);
    Nota(9503, 503, 902, 9101, 7002, 0, 1);
    PrepararEmpresa(Empresa2, 300);
    // This invoice of company 910 has the same number, 502, and the same order, 7001, as one of
    // company 900. A search not limited to the company would add 9601 to the results below.
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfsta, nfpvcod) "
                                   "values (9601, 502, '1', 901, 910, 9101, 'IM', 7001)"));
    // A plain code is trimmed and loses its leading zeros, " 0012 " giving 12, and it is not
    // checked: order 1234 does not exist and still passes. A formula is resolved against the
    // invoices, so "7000-7001;7002" gives 7001,7002. Invoice numbers become codes, "501-503"
    // giving 9501,9502,9503. The last field passes into P_STA as it is.
    const struct {
        TCamposImprRascNF campos;
        const char *parametros;  // nullptr: refused with the message
        const char *mensagem;
    } casos[] = {
        {{"", "1234", "", "", 0}, "P_CARCOD=0&P_NFCOD=0&P_PVCOD=1234&P_STA=0", ""},
        {{" 0012 ", "", "", "", 2}, "P_CARCOD=12&P_NFCOD=0&P_PVCOD=0&P_STA=2", ""},
        {{"", "", "502", "9502", 1}, "P_CARCOD=0&P_NFCOD=9502&P_PVCOD=0&P_STA=1", ""},
        {{"", "", "501-503", "", 0}, "P_CARCOD=0&P_NFCOD=9501,9502,9503&P_PVCOD=0&P_STA=0", ""},
        {{"", "", "502", "", 0}, "P_CARCOD=0&P_NFCOD=9502&P_PVCOD=0&P_STA=0", ""},  // typed, not looked up
        {{"", "7000-7001;7002", "", "", 0}, "P_CARCOD=0&P_NFCOD=0&P_PVCOD=7001,7002&P_STA=0", ""},
        {{"", "", "", "", 0}, nullptr, "Informe a fórmula corretamente."},
        {{"  ", "", " ", "", 0}, nullptr, "Informe a fórmula corretamente."},
        {{"12--x", "", "", "", 0}, nullptr, "Sintaxe da fórmula incorreta."},
        {{"1-5", "", "", "", 0}, nullptr, "Não existe nada a ser impresso."},
        {{"", "", "900-?", "", 0}, nullptr, "Não existe nada a ser impresso."},
    };
    for (const auto &c : casos) {
        RespondedorDialogos::instancia().limpar();
        // A reply is queued only for the cases that must show a message; the accepted ones are
        // expected to open no dialog.
        if (!c.parametros) RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        const std::optional<QString> r = ParametrosImprRascNF(900, c.campos);
        const QString nome = c.campos.carregamento + u'|' + c.campos.pedido + u'|' + c.campos.numero;
        if (c.parametros) {
            // This has to stop the test, because the next line reads the optional's value.
            ASSERT_TRUE(r.has_value()) << nome.toStdString();
            EXPECT_EQ(*r, QString::fromLatin1(c.parametros)) << nome.toStdString();
        } else {
            EXPECT_FALSE(r.has_value()) << nome.toStdString();
            EXPECT_TRUE(ultima().endsWith(QString::fromUtf8(c.mensagem))) << nome.toStdString() << " " << ultima().toStdString();
        }
    }
}

// The window to the desktop file: only "Pedido:", "DANFE" with a loading, a range of numbers.
TEST_F(RascunhoNFTest, JanelaImprimeOsRascunhosEscolhidos)
{
    CriarCarregamento(88);
    Nota(9501, 501, 901, 9101, 7001, 88, 1);  // GC
    Nota(9502, 502, 901, 9103, 7001, 88, 1);  // G
    Nota(9503, 503, 902, 9102, 7002, 0, 1);   // C
    Nota(9504, 504, 902, 9101, 7002, 0, 1);
    DesktopTeste desktop(QStringLiteral("file"));
    QStringList recebidos;
    // Stands in for opening the print manager: it records the parameters the window sends and
    // prints them at once in a fixed layout. It holds references to local variables, so it must be
    // unset before the test returns.
    DefinirAberturaGerenciadorImpressao(AberturaGerenciadorImpressao([&](const QString &chave, const QString &parametros) {
        EXPECT_EQ(chave, QStringLiteral("RASCUNHO_NF"));
        recebidos << parametros;
        return ImprimirRascunhoNFGerenciador(QStringLiteral("lay0001"), LerParametrosImpressao(parametros), PortaArquivo);
    }));
    auto *w = new TFormImprRascNF;
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Imprimir Rascunho"));
    EXPECT_EQ(w->CBModelo->currentText(), QStringLiteral("TODOS"));
    // Runs one whole round: fills the fields, clicks print and returns the file. EditNFCod is
    // cleared so that the number field alone decides. The click is synchronous, so once it returns
    // the window must be enabled again and the wait box gone.
    const auto imprimir = [&](const char *car, const char *ped, const char *num, int modelo) {
        w->EditCar->setText(QString::fromLatin1(car));
        w->EditPed->setText(QString::fromLatin1(ped));
        w->EditNum->setText(QString::fromLatin1(num));
        w->EditNFCod->clear();
        w->CBModelo->setCurrentIndex(modelo);
        QFile::remove(arquivo());
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        w->tbImprimir->click();
        EXPECT_TRUE(w->tbImprimir->isEnabled() && w->PanelCampos->isEnabled());
        EXPECT_EQ(FormAguarde, nullptr);
        return LerArquivo(arquivo());
    };
    QByteArray t = imprimir("", "7001", "", 0);
    EXPECT_EQ(recebidos.last(), QStringLiteral("P_CARCOD=0&P_NFCOD=0&P_PVCOD=7001&P_STA=0"));
    EXPECT_TRUE(t.contains("CONTROLE: 000501") && t.contains("CONTROLE: 000502") && !t.contains("CONTROLE: 000503"));
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foram impressos 2 rascunhos.")));

    // Loading 88 holds 9501 and 9502, both on order 7001, whose operation is 9101. Only 9501 is
    // expected, since 9502 has operation 9103: the filter follows the invoice's operation and not
    // the order's.
    t = imprimir("88", "", "", 2);
    EXPECT_EQ(recebidos.last(), QStringLiteral("P_CARCOD=88&P_NFCOD=0&P_PVCOD=0&P_STA=2"));
    EXPECT_TRUE(t.contains("CONTROLE: 000501") && !t.contains("CONTROLE: 000502"));
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foi impresso um rascunho.")));

    // The range is typed in invoice numbers and reaches the manager as codes; 9504, whose number
    // 504 lies outside it, stays out.
    t = imprimir("", "", "502-503", 0);
    EXPECT_EQ(recebidos.last(), QStringLiteral("P_CARCOD=0&P_NFCOD=9502,9503&P_PVCOD=0&P_STA=0"));
    EXPECT_TRUE(!t.contains("CONTROLE: 000501") && t.contains("CONTROLE: 000502") && t.contains("CONTROLE: 000503") &&
                !t.contains("CONTROLE: 000504"));

    // nothing filled: the manager is not called
    const int chamadas = int(recebidos.size());
    imprimir("", "", "", 0);
    // The count of recorded calls must not change: the window refuses empty fields itself, before
    // it turns to the manager.
    EXPECT_EQ(recebidos.size(), chamadas);
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Informe a fórmula corretamente.")));
    // a quote cannot be typed into a field
    w->EditPed->clear();
    w->EditPed->setFocus();
    // Real key presses are needed here, since a validator or input mask does not filter what
    // setText puts in. The quote is dropped and the digits around it stay.
    QTest::keyClicks(w->EditPed, QStringLiteral("70'01"));
    EXPECT_EQ(w->EditPed->text(), QStringLiteral("7001"));
    DefinirAberturaGerenciadorImpressao({});
    // Esc closes the window, which forgets itself
    QPointer<TFormImprRascNF> janela(w);
    EXPECT_EQ(FormImprRascNF, w);
    QTest::keyClick(w->EditPed, Qt::Key_Escape);
    // The window is deleted by a deferred event, and no event loop is running to deliver it, so it
    // is sent by hand. Only then does the QPointer turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(FormImprRascNF, nullptr);
}

// The invoice number looked up among the logged company's invoices only: found, it fills the
// series and the code; another company's number is not found and opens the list.
TEST_F(RascunhoNFTest, JanelaBuscaANotaDaEmpresa)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    PrepararEmpresa(Empresa2, 300);
    ExecutarComando(QStringLiteral("insert into nf (nfcod, nfnum, nfserie, nfparcod, nfempparcod, nfopnfcod, nfsta) values (9601, 777, '1', 901, 910, 9101, 'IM')"));
    auto *w = new TFormImprRascNF;
    w->show();
    w->EditNum->setText(QStringLiteral("501"));
    // setText does not emit editingFinished, so the signal that starts the search is raised by
    // hand.
    emit w->EditNum->editingFinished();
    EXPECT_EQ(w->EditSerie->text().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(w->EditNFCod->text().trimmed(), QStringLiteral("9501"));
    // a new number forgets the invoice found
    w->EditNum->setFocus();
    // A real key press, because setText does not emit textEdited as typing does. The number
    // becomes "50", and the code found for 501 must not stay behind it.
    QTest::keyClick(w->EditNum, Qt::Key_Backspace);
    EXPECT_TRUE(w->EditNFCod->text().isEmpty());
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Number 777 exists only in company 910, so for the logged company it counts as not found. The
    // reply queued before is for the list that then opens.
    w->EditNum->setText(QStringLiteral("777"));
    emit w->EditNum->editingFinished();
    EXPECT_TRUE(w->EditNFCod->text().isEmpty());
    // not found: the list opens, among the company's invoices (none of that number)
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().join(u'|').contains(QStringLiteral("Busca por")))
        << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
    // a formula is not looked up
    const int dialogos = int(RespondedorDialogos::instancia().textos().size());
    w->EditNum->setText(QStringLiteral("500-502"));
    emit w->EditNum->editingFinished();
    // An unchanged number of dialog texts shows that the formula neither started a search nor
    // opened the list.
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), dialogos);
    w->close();
}

// The manager's text row: the printer chosen in the chooser (cancelled: nothing happens, no
// message), then the drafts.
TEST_F(RascunhoNFTest, LinhaDeTextoDoGerenciadorPedeAImpressora)
{
    Nota(9501, 501, 901, 9101, 7001, 0, 1);
    // Registers the print routines first, as ExecutarLayoutTexto is given just the key
    // "RASCUNHO_NF" and a layout name.
    RegistrarRotinasImpressao();
    DesktopTeste desktop(QStringLiteral("file"));
    // The chooser needs more than a plain answer, so the callback receives the dialog and presses
    // its cancel button. The cast also proves that the dialog opened is the printer chooser.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->BotaoCancelar->click();
    });
    EXPECT_FALSE(ExecutarLayoutTexto(QStringLiteral("RASCUNHO_NF"), QStringLiteral("lay0001"), LerParametrosImpressao(QStringLiteral("P_PVCOD=7001"))));
    EXPECT_FALSE(QFile::exists(arquivo()));
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), 1) << "only the chooser";
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    });
    // Replies are used in the order queued: the callback above answers the chooser, this one the
    // closing message.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_TRUE(ExecutarLayoutTexto(QStringLiteral("RASCUNHO_NF"), QStringLiteral("lay0001"), LerParametrosImpressao(QStringLiteral("P_PVCOD=7001"))));
    EXPECT_TRUE(LerArquivo(arquivo()).contains("CONTROLE: 000501"));
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Foi impresso um rascunho.")));
    // a parameter the key does not accept is refused before anything
    EXPECT_ANY_THROW(ExecutarLayoutTexto(QStringLiteral("RASCUNHO_NF"), QStringLiteral("lay0001"), LerParametrosImpressao(QStringLiteral("P_XPTO=1"))));
}

} // namespace rascunho_nf_teste
