// The draft invoices' text, headless: lay0001 against its goldens (one page, a page break,
// the authorisation copy, a printer's bytes), the line writer's positioning and overflow, the
// operation's class digit and the cells' widths.
#include "printing/RascunhoNFTexto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rascunho_texto_teste {

// The print time is passed in as a fixed value, so a golden written one day still matches on
// another; a clock reading here would change the bytes on each run.
const QString kHora = QStringLiteral("10:20:30");

// Builds the invoice the tests start from. Only the number of items and the operation status vary;
// the money totals stay the same whatever the items add up to, so a test that needs them to agree
// must set them itself. Changing a value here alters the golden texts too.
TNotaRascunho Nota(int itens, const QString &status = QStringLiteral("GC"))
{
    TNotaRascunho n;
    n.nfcod = 501;
    n.numero = 1234;
    n.serie = QStringLiteral("1");
    n.parte = 35020;
    n.empresa = 35001;
    n.pedido = 35201;
    n.carregamento = 77;
    n.emissao = QDate(2026, 12, 9);
    n.statusOperacao = status;
    n.descricaoOperacao = QStringLiteral("VENDA DE MERCADORIA");
    n.pesoBruto = Decimal::deTexto(u"1234.5");
    n.valorProdutos = Decimal::deTexto(u"1500.00");
    n.valorIcmsSt = Decimal::deTexto(u"12.34");
    n.valorIpi = Decimal(0);
    n.valorFrete = Decimal::deTexto(u"25");
    // Follows from the four amounts above: 1500.00 + 12.34 + 0 + 25 = 1537.34.
    n.valorTotal = Decimal::deTexto(u"1537.34");
    // Filled by position, so the order must follow the struct's declaration; a swapped pair of
    // strings would still compile and only show up in the printed text.
    n.cliente = {35020, QStringLiteral("MERCADO BOA VISTA LTDA"), QStringLiteral("11222333000181"), QStringLiteral("123456"), QStringLiteral("BOA VISTA"),
                 QStringLiteral("AV BRASIL 200"), QStringLiteral("PORTO"), QStringLiteral("15"), QStringLiteral("78000000"), QStringLiteral("CUIABA"),
                 QStringLiteral("MT"), QStringLiteral("6533221100"), 3};
    n.vendedor = 35010;
    n.nomeVendedor = QStringLiteral("JOAO VENDEDOR");
    n.localidade = 3;
    n.descricaoLocalidade = QStringLiteral("CENTRO NORTE");
    // Five instalments a month apart, numbered 900-1 to 900-5 and due from 08/01/2027 to
    // 08/05/2027.
    for (int i = 1; i <= 5; ++i)
        n.parcelas << TParcelaRascunho{900, i, QDate(2027, 1, 8).addMonths(i - 1), Decimal::deTexto(u"307.47"), QStringLiteral("BOLETO")};
    for (int i = 1; i <= itens; ++i) {
        TItemRascunho it;
        it.produto = 1000 + i;
        // Only the first item has a description too long for its column, so one invoice shows both
        // the cut and the padded case; the others read PRODUTO 02, PRODUTO 03 and so on.
        it.descricao = i == 1 ? QStringLiteral("PRODUTO COM UMA DESCRICAO BEM MAIS LONGA QUE TRINTA E CINCO") : QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0'));
        it.embalagem = QStringLiteral("CAIXA COM 12 UNIDADES");
        it.unidade = QStringLiteral("CX");
        // The REF- prefix marks an item line: the tests find and count items by it, so no other
        // printed field may contain it.
        it.referencia = QStringLiteral("REF-%1").arg(i);
        it.quantidade = Decimal(i);
        it.unitario = Decimal::deTexto(u"1234.5");
        it.total = Decimal::deTexto(u"1234.5") * Decimal(i);
        n.itens << it;
    }
    // Two lines with a CR LF inside, so the notes are exercised with an embedded line break.
    n.observacao = QStringLiteral("Entregar pela manha.\r\nPortao azul.");
    return n;
}

// Compares the text byte for byte with a stored file. It returns void because ASSERT_TRUE needs
// that, and a failed assertion leaves only this helper: the calling test goes on with its own
// checks.
void Gabarito(const QByteArray &dados, const char *nome)
{
    QString pasta = QFileInfo(QString::fromUtf8(__FILE__)).path() + QStringLiteral("/gabaritos");
    // The compiler may give __FILE__ as a relative path. The folder is then looked for from the
    // current directory upwards, through at most eight parents, so the tests can run from inside a
    // build tree.
    if (!QFileInfo(pasta).isAbsolute()) {
        QDir d = QDir::current();
        for (int i = 0; i < 8 && !QFileInfo::exists(d.absoluteFilePath(pasta)); ++i) d.cdUp();
        pasta = d.absoluteFilePath(pasta);
    }
    QFile f(pasta + QLatin1Char('/') + QString::fromLatin1(nome));
    // With the variable set to 1 the golden is overwritten and nothing is compared, so such a run
    // accepts whatever text was produced; the changed files have to be read before they are kept.
    if (qEnvironmentVariableIntValue("ZV_GRAVAR_GABARITOS") == 1) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << nome;
        f.write(dados);
        return;
    }
    // Opened without the Text flag, as is the write above, so CR LF pairs and the printer's zero
    // byte reach the comparison unchanged on each platform.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    EXPECT_EQ(dados, f.readAll()) << nome;
}

// A feed separates pages, so text that ends in one gives an extra, empty last piece: two printed
// pages with a final feed make three entries.
QList<QByteArray> Paginas(const QByteArray &dados) { return dados.split('\x0c'); }

QByteArrayList Linhas(const QByteArray &pagina)
{
    // Splits at LF and takes one CR off each line. The line end that closes the last line leaves
    // an empty piece, which is dropped; blank lines inside the page stay and count.
    QByteArrayList l = pagina.split('\n');
    for (QByteArray &x : l)
        if (x.endsWith('\r')) x.chop(1);
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

int ItensNaPagina(const QByteArray &pagina)
{
    int n = 0;
    for (const QByteArray &l : Linhas(pagina))
        if (l.contains("REF-")) ++n;
    return n;
}

TEST(RascunhoNFTextoTest, Lay0001DezItensNumaPaginaNoArquivo)
{
    // Ten items are the case that still fits a single page; the next test adds one more and gets
    // the break.
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(10)}, TCopiaRascunho::Normal, false, kHora);
    Gabarito(t, "rascunho-lay0001-10.txt");
    EXPECT_FALSE(t.contains('\x1b')) << "the file holds no control sequences";
    EXPECT_FALSE(t.contains('\x0c'));
    EXPECT_TRUE(t.contains("QTDE DE ITENS: 0010"));
}

TEST(RascunhoNFTextoTest, Lay0001OnzeItensQuebramEmNoveEDois)
{
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(11)}, TCopiaRascunho::Normal, true, kHora);
    Gabarito(t, "rascunho-lay0001-11-impressora.txt");
    // The length 12 is given because the sequence holds a zero byte, at which a plain string
    // literal would end. The literal is split after \x1b where a hex digit follows: written
    // together, "\x1b0" would be read as one longer escape.
    EXPECT_TRUE(t.startsWith(QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "C,", 12)));
    // the printer's pages: 9 items, a rule of '-', then the full header and 2 items, a final feed
    const QList<QByteArray> p = Paginas(t);
    // Two printed pages and the empty piece after the final feed. It is an assertion because the
    // indexes below would otherwise run past the list.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(ItensNaPagina(p[0]), 9);
    // The left margin is 8 blanks, and the rule closing the page is 129 characters wide.
    EXPECT_EQ(Linhas(p[0]).last(), QByteArray(8, ' ') + QByteArray(129, '-'));
    EXPECT_EQ(ItensNaPagina(p[1]), 2);
    EXPECT_TRUE(p[1].contains("PEDIDO: 0035201") && p[1].contains("COND. PAGAMENTO : BOLETO") && p[1].contains("CLIENTE: 000035020"));
    EXPECT_TRUE(p[1].contains("QTDE DE ITENS: 0011"));
    EXPECT_TRUE(p[2].isEmpty());
    // the file: the same text without set-up, feeds and inline codes
    const QByteArray arquivo = TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(11)}, TCopiaRascunho::Normal, false, kHora);
    EXPECT_FALSE(arquivo.contains('\x0c'));
    EXPECT_FALSE(arquivo.contains('\x1b'));
}

TEST(RascunhoNFTextoTest, Lay0001LinhaDeItemCortadaEmSuasColunas)
{
    const QByteArrayList l = Linhas(TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(2)}, TCopiaRascunho::Normal, false, kHora));
    QByteArrayList itens;
    for (const QByteArray &x : l)
        if (x.contains("REF-")) itens << x;
    ASSERT_EQ(itens.size(), 2);
    for (const QByteArray &x : itens) {
        // 8 blanks of margin and 125 columns of cells. Each item must have the same length,
        // whether its description was cut or padded.
        EXPECT_EQ(x.size(), 8 + 125) << x.constData();
        EXPECT_TRUE(x.startsWith(QByteArray(8, ' ')));
    }
    // Offsets count from after the margin: the quantity takes columns 0 to 11, left-aligned, and
    // the description the next 35. The 35th character kept is the blank after MAIS.
    EXPECT_EQ(itens[0].mid(8 + 12, 35), QByteArray("PRODUTO COM UMA DESCRICAO BEM MAIS "));
    EXPECT_EQ(itens[0].mid(8, 12), QByteArray("1,00        "));
    // Two right-aligned cells of 15, unit price and total; for the second item 2 x 1234.50 =
    // 2469.00.
    EXPECT_EQ(itens[1].right(30), QByteArray("       1.234,50       2.469,00"));
}

TEST(RascunhoNFTextoTest, Lay0001DigitoDaClasseDaOperacao)
{
    // GC, C and G give 1, 2 and 3. An unknown or empty status prints a blank in the digit's place,
    // so the description starts in the same column in each case.
    const struct {
        const char *status;
        const char *linha;
    } casos[] = {{"GC", "OPERACAO : 1 VENDA DE MERCADORIA"},
                 {"C", "OPERACAO : 2 VENDA DE MERCADORIA"},
                 {"G", "OPERACAO : 3 VENDA DE MERCADORIA"},
                 {"X", "OPERACAO :   VENDA DE MERCADORIA"},
                 {"", "OPERACAO :   VENDA DE MERCADORIA"}};
    for (const auto &c : casos) {
        const QByteArrayList l = Linhas(TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(1, QString::fromLatin1(c.status))}, TCopiaRascunho::Normal, false, kHora));
        // The operation is expected on the third line, so there must be three before l[2] is read.
        ASSERT_GE(l.size(), 3);
        EXPECT_EQ(l[2], QByteArray(8, ' ') + c.linha) << c.status;
    }
}

TEST(RascunhoNFTextoTest, Lay0001CopiaDeAutorizacaoEDuasNotas)
{
    TNotaRascunho segunda = Nota(3);
    segunda.numero = 1235;
    // Without instalments the payment label is still printed on the normal copy, with nothing
    // between it and the line end; the last check of this test relies on this second invoice.
    segunda.parcelas.clear();
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(2), segunda}, TCopiaRascunho::Autorizacao, false, kHora);
    Gabarito(t, "rascunho-lay0001-autorizacao.txt");
    // one feed between the invoices, none at the end of the file
    EXPECT_EQ(t.count('\x0c'), 1);
    EXPECT_FALSE(t.endsWith('\x0c'));
    EXPECT_FALSE(t.contains("COND. PAGAMENTO")) << "no payment block on the authorisation copy";
    EXPECT_FALSE(t.contains("PR.UNIT."));
    EXPECT_TRUE(Linhas(t).first().endsWith("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA"));
    const QByteArray normal = TextoRascunhosNF(PlanoRascunhoLay0001(), {Nota(2), segunda}, TCopiaRascunho::Normal, false, kHora);
    EXPECT_EQ(normal.count('\x0c'), 1);
    EXPECT_TRUE(normal.contains("COND. PAGAMENTO : \r\n"));
}

TEST(RascunhoNFTextoTest, EscritorDeLinhasPosicionaEPassaDaPagina)
{
    const struct {
        bool impressora;
        int contador;
        int numero;
        const char *esperado;
    } casos[] = {
        {false, 0, 3, " \r\n \r\n  X\r\n"},      // positioned: blank lines up to line 3
        {false, 5, 2, "  X\r\n"},                // a line already passed: the next one
        {true, 5, 44, "\x0c\r\n  X\r\n"},        // at the overflow: feed and line end, then the text
        {false, 5, 44, "  X\r\n"},               // the file gets no feed
        {true, 0, 43, nullptr},                  // line 43 still positions
    };
    for (const auto &c : casos) {
        QByteArray saida;
        TLinhasRascunho l(saida, c.impressora, QStringLiteral("  "), 44);
        // Set by hand to act as if that many lines had been written, without having to write them
        // first.
        l.contador = c.contador;
        l.linha(QStringLiteral("X"), c.numero);
        if (c.esperado) EXPECT_EQ(saida, QByteArray(c.esperado)) << c.numero;
        else EXPECT_EQ(saida.count("\r\n"), 43);
    }
}

// A consumer's name on the invoice replaces the registered client in the heading; the second
// invoice has none and shows the usual client block, so both forms are checked in one text.
TEST(RascunhoNFTextoTest, Lay0002ConsumidorSemNumeroEComDesconto)
{
    TNotaRascunho consumidor = Nota(2);
    consumidor.nomeConsumidor = QStringLiteral("MARIA DA SILVA");
    consumidor.cpfConsumidor = QStringLiteral("52998224725");
    consumidor.itens[1].desconto = Decimal::deTexto(u"12.5");
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoLay0002(), {consumidor, Nota(1)}, TCopiaRascunho::Normal, false, kHora);
    Gabarito(t, "rascunho-lay0002.txt");
    const QList<QByteArray> p = Paginas(t);
    ASSERT_EQ(p.size(), 2);
    // the consumer's name and document, no trade name, still the party's delivery address
    EXPECT_TRUE(p[0].contains("CLIENTE: MARIA DA SILVA\r\n        C.N.P.J./C.P.F.: 529.982.247-25\r\n"));
    EXPECT_FALSE(p[0].contains("NOME FANTASIA"));
    EXPECT_TRUE(p[0].contains("ENDERECO: AV BRASIL 200 PORTO\r\n"));
    EXPECT_TRUE(p[1].contains("CLIENTE: 000035020 - MERCADO BOA VISTA LTDA") && p[1].contains("NOME FANTASIA: BOA VISTA"));
    // the normal line: description in 30, the discount in 10 before the total
    for (const QByteArray &x : Linhas(p[0]))
        if (x.contains("REF-2")) {
            // 8 of margin and 130 of cells. The last 25 characters are the discount in 10 and the
            // total in 15, both right-aligned.
            EXPECT_EQ(x.size(), 8 + 130);
            EXPECT_EQ(x.right(25), QByteArray("     12,50       2.469,00"));
        }
    // the authorisation copy keeps the description in 35 and no prices
    const QByteArray au = TextoRascunhosNF(PlanoRascunhoLay0002(), {consumidor}, TCopiaRascunho::Autorizacao, false, kHora);
    // Tells the two widths apart: cut at 30 the description would end in BEM and be followed by
    // CAIXA, while at 35 it still holds MAIS and its blank.
    EXPECT_TRUE(au.contains("PRODUTO COM UMA DESCRICAO BEM MAIS CAIXA"));
    EXPECT_FALSE(au.contains("DESC."));
}

// Adds to the basic invoice the fields used by the 80-column layouts: the order's load, payment
// plan and notes, and a second set of item prices. All three prices differ (1234.50, 1230.00,
// 1229.90), so a layout that prints the wrong one changes its golden.
TNotaRascunho NotaOitenta(int itens)
{
    TNotaRascunho n = Nota(itens);
    n.carregamentoPedido = 88;
    n.planoPagamento = QStringLiteral("TABELA VAREJO");
    n.condicaoPagamento = QStringLiteral("30/60/90");
    n.observacaoPedido = QStringLiteral("Pedido com entrega agendada para a tarde; ligar antes.");
    // Formatted as 1.234,56 this is 8 characters, while the other instalments (307,47) have 6; the
    // separator test needs both lengths in one invoice.
    n.parcelas[0].valor = Decimal::deTexto(u"1234.56");
    for (TItemRascunho &i : n.itens) {
        i.unitarioNota = Decimal::deTexto(u"1230.00");
        i.totalVendido = i.quantidade * Decimal::deTexto(u"1229.90");
    }
    return n;
}

TEST(RascunhoNFTextoTest, OitentaColunasGabaritos)
{
    TNotaRascunho avalizada = NotaOitenta(3);
    avalizada.avalista = 35030;
    avalizada.nomeAvalista = QStringLiteral("JOSE FIADOR");
    avalizada.documentoAvalista = QStringLiteral("52998224725");
    avalizada.nomeConsumidor = QStringLiteral("CONSUMIDOR FINAL");
    const struct {
        // Held by reference, so the plans are not copied and must outlive the table.
        const TPlanoRascunho &plano;
        const char *gabarito;
    } casos[] = {
        {PlanoRascunhoEspecial1(), "rascunho-especial1.txt"},
        {PlanoRascunhoEspecial2(), "rascunho-especial2.txt"},
        {PlanoRascunhoEspecial3(), "rascunho-especial3.txt"},
        {PlanoRascunhoLay0003(), "rascunho-lay0003.txt"},
    };
    for (const auto &c : casos) {
        const QByteArray t = TextoRascunhosNF(c.plano, {avalizada, NotaOitenta(1)}, TCopiaRascunho::Normal, false, kHora);
        Gabarito(t, c.gabarito);
        // An upper bound on the line length, margin included, checked for both invoices in each
        // layout.
        for (const QByteArray &x : Linhas(t)) EXPECT_LE(x.size(), 115) << c.gabarito << ": " << x.constData();
        const QByteArray au = TextoRascunhosNF(c.plano, {avalizada}, TCopiaRascunho::Autorizacao, false, kHora);
        EXPECT_TRUE(au.contains("AUTORIZACAO DE RECEBIMENTO DE MERCADORIA")) << c.gabarito;
        EXPECT_FALSE(au.contains("COND. PAGAMENTO")) << c.gabarito;
    }
}

TEST(RascunhoNFTextoTest, OitentaColunasConfiguracaoParcelasEAvalista)
{
    // Also 12 bytes with a zero among them, hence the explicit length; the literal is broken
    // before 2 and before CB because those characters are hex digits.
    const QByteArray setup("\x1bx\x00\x1bP\x1b" "2\x1b\x12\x1b" "CB", 12);
    // Especial3: no set-up before its drafts, the 80-column set-up before its copies
    EXPECT_FALSE(TextoRascunhosNF(PlanoRascunhoEspecial3(), {NotaOitenta(1)}, TCopiaRascunho::Normal, true, kHora).contains('\x1b'));
    EXPECT_TRUE(TextoRascunhosNF(PlanoRascunhoEspecial3(), {NotaOitenta(1)}, TCopiaRascunho::Autorizacao, true, kHora).startsWith(setup));
    // Pointers, because an initializer list cannot hold references.
    for (const TPlanoRascunho *p : {&PlanoRascunhoEspecial1(), &PlanoRascunhoEspecial2(), &PlanoRascunhoLay0003()})
        EXPECT_TRUE(TextoRascunhosNF(*p, {NotaOitenta(1)}, TCopiaRascunho::Normal, true, kHora).startsWith(setup));
    // an instalment value of 8 characters loses its " |", a shorter one keeps it
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoEspecial3(), {NotaOitenta(1)}, TCopiaRascunho::Normal, false, kHora);
    EXPECT_TRUE(t.contains("900-1    08/01/2027 1.234,56 900-2    08/02/2027 307,47 | "));
    EXPECT_TRUE(t.contains("COND. PAGAMENTO : BOLETO - TABELA VAREJO          "));
    // no guarantor, no line; Especial notes from the first item's order
    EXPECT_FALSE(t.contains("Avalista"));
    EXPECT_TRUE(t.contains("Pedido com entrega agendada"));
    // the manifest's receipt block follows the totals, before the notes
    const QByteArray m = TextoRascunhosNF(PlanoRascunhoEspecial2(), {NotaOitenta(1)}, TCopiaRascunho::Normal, false, kHora);
    EXPECT_LT(m.indexOf("QTDE DE ITENS"), m.indexOf("os Produtos constantes da nota fiscal indicada a cima."));
    EXPECT_LT(m.indexOf("|             Carimbo              |"), m.indexOf(" Observacao:"));
    EXPECT_FALSE(m.contains("PR.UNIT"));
}

TEST(RascunhoNFTextoTest, Especial4SaltoAposCadaNotaESemCabecalhoNaNovaPagina)
{
    TNotaRascunho primeira = NotaOitenta(2);
    primeira.volumes = Decimal(7);
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoEspecial4(), {primeira, NotaOitenta(1)}, TCopiaRascunho::Normal, false, kHora);
    Gabarito(t, "rascunho-especial4.txt");
    // a feed and a line end after every invoice, the last too, also in the file
    EXPECT_EQ(t.count("\x0c\r\n"), 2);
    EXPECT_TRUE(t.endsWith("\x0c\r\n"));
    EXPECT_TRUE(t.contains("QTDE DE VOL: 0007"));
    // past 83 lines a new page without the header
    const QByteArray longa = TextoRascunhosNF(PlanoRascunhoEspecial4(), {NotaOitenta(80)}, TCopiaRascunho::Normal, true, kHora);
    const QList<QByteArray> p = Paginas(longa);
    // Two pages, then what follows the last feed, which here is just its line end.
    ASSERT_EQ(p.size(), 3);
    // The page is filled to its 83rd line before the break, so the 80 items run over once the
    // header is counted.
    EXPECT_EQ(Linhas(p[0]).size(), 83);
    EXPECT_FALSE(p[1].contains("PEDIDO:"));
    EXPECT_TRUE(p[1].contains("QTDE DE ITENS: 0080"));
    EXPECT_EQ(longa.count("PEDIDO: 0035201"), 1);
    // the condensed set-up before the drafts and before the copies
    EXPECT_TRUE(longa.startsWith("\x1bx"));
    EXPECT_TRUE(TextoRascunhosNF(PlanoRascunhoEspecial4(), {primeira}, TCopiaRascunho::Autorizacao, true, kHora).startsWith("\x1bx"));
}

TEST(RascunhoNFTextoTest, Especial5ApelidoDescontoEDuasLinhasDeObservacao)
{
    TNotaRascunho n = NotaOitenta(2);
    n.operacao = 5102;
    n.apelido = QStringLiteral("MERCADINHO DO ZE");
    // Four words of 60 letters, each a different letter, so a wrapped line can be told by its
    // content: the d word must fall beyond the second line and be dropped.
    n.observacaoPedido = QString(60, u'a') + QLatin1Char(' ') + QString(60, u'b') + QLatin1Char(' ') + QString(60, u'c') + QLatin1Char(' ') + QString(60, u'd');
    // invoiced above the sale price: a negative discount keeps its sign
    n.itens[0].total = Decimal::deTexto(u"1300.00");
    // The discount is the sale value less the invoiced one. At 1234.50 each, 1 + 2 units make the
    // subtotal 3703.50; invoiced are 1300.00 + 2469.00 = 3769.00, so the result is -65.50.
    n.itens[1].total = Decimal::deTexto(u"2469.00");
    const QByteArray t = TextoRascunhosNF(PlanoRascunhoEspecial5(), {n}, TCopiaRascunho::Normal, false, kHora);
    Gabarito(t, "rascunho-especial5.txt");
    EXPECT_TRUE(t.contains("CLIENTE:    MERCADINHO DO ZE - 35020"));
    EXPECT_TRUE(t.contains("DESCONTO: -65,50"));
    EXPECT_TRUE(t.contains("SUB TOTAL: 3.703,50"));
    const QByteArrayList l = Linhas(t);
    ASSERT_GE(l.size(), 2);
    // The notes take the last two lines of the text, so their label must stand on the last but
    // one.
    EXPECT_TRUE(l[l.size() - 2].startsWith(" Observacao: aaaa"));
    EXPECT_FALSE(t.contains("dddd")) << "only the first two wrapped lines";
    // With no nickname the heading falls back to the client's registered name, and the code after
    // the dash stays.
    n.apelido.clear();
    EXPECT_TRUE(TextoRascunhosNF(PlanoRascunhoEspecial5(), {n}, TCopiaRascunho::Normal, false, kHora).contains("CLIENTE:    MERCADO BOA VISTA LTDA - 35020"));
}

} // namespace rascunho_texto_teste
