// The control copy of layout 2: the file and queue routes against hand-written goldens, and the
// blocks that move (instalments four to a line, groupings, the discount line, the count).
#include "framework/core/Excecao.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/NotaFiscalLayout2.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/FormImpressoras.h"
#include "support/DesktopTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/LerArquivo.h"
#include "support/BancoTeste.h"
#include "support/Gabarito.h"
#include "support/OutraEstacaoTeste.h"
#include "support/ProgramaLpTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCheckBox>
#include <QPushButton>
#include <QTime>

namespace {

// Base for the layout 2 tests. SetUp stores the company, customer, products and operation; Nota
// adds an invoice on top of them, and Escrever turns invoices into bytes in memory, without a
// queue or a file.
class NotaFiscalLayout2Test : public TesteComBanco {
protected:
    static constexpr int Empresa = 37001;

    void SetUp() override
    {
        TesteComBanco::SetUp();
        // Session globals that the printing code runs under. The user code comes back as nfsparcod
        // in the history rows, which a later test checks.
        EmpresaAtual = Empresa;
        ParceiroUsuarioLogado = 37010;
        // The rows go in by dependency, partners before the company and the customer that refer to
        // them. Existing rows are kept, so the groupings are set by a separate update, which also
        // brings back values changed by an earlier test.
        for (const char *sql :
             {"insert into par (parcod, pardes, parfan, parcnpjcpf, parierg) values (37001, 'EMPRESA L2', '', '', ''), (37010, 'USUARIO', '', '', ''),"
              " (37020, 'MERCADO BOM PRECO LTDA', 'BOM PRECO', '12345678000195', '101234567'), (37030, 'VENDEDOR', 'JOAO', '', '')"
              " on conflict do nothing",
              "insert into emp (empparcod) values (37001) on conflict do nothing",
              "insert into conf (confempparcod) values (37001) on conflict do nothing",
              "insert into mun (muncod, mundes, munufsigla) values (37501, 'GOIANIA', 'GO') on conflict do nothing",
              "insert into loc (loccod, locdes) values (37601, 'SETOR NORTE') on conflict do nothing",
              "insert into cli (cliparcod, climuncodent, cliruaent, clibaient, clicepent, clifoneent, cliloccod)"
              " values (37020, 37501, 'RUA 10, 200', 'CENTRO', '74000000', '6232220000', 37601) on conflict do nothing",
              "insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37100, 'VENDA MERCANTIL', 'VE', 'S', 'GC')"
              " on conflict do nothing",
              "insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37100, 2) on conflict do nothing",
              "insert into tc (tccod, tcdes, tctdoc) values (37701, 'BOLETO', 'BOL') on conflict do nothing",
              "insert into pro (procod, prodes, proref) values (37201, 'ARROZ TIPO 1 5KG', 'A5'), (37202, 'FEIJAO CARIOCA 1KG', 'F1'),"
              " (37203, 'FEIJAO PRETO 1KG', 'F2') on conflict do nothing",
              "insert into agrupamento (agr_id, agr_prodes, agr_embalagem, agr_ref, agr_un, agr_cod_barras)"
              " values (7, 'FEIJAO SORTIDO', 'FD 10', 'FS', 'FD', '') on conflict do nothing",
              "insert into est (estempparcod, estprocod) values (37001, 37201), (37001, 37202), (37001, 37203) on conflict do nothing",
              "update est set est_agrupamento = case estprocod when 37201 then 0 else 7 end where estempparcod = 37001",
              "insert into pv (pvcod, pvempparcod, pvsta, pvparcod, pvcliparcod) values (37300, 37001, 'FT', 37030, 37020) on conflict do nothing"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        // The globals outlive the test, so they are cleared to keep later suites from running
        // under this company and user.
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }

    // An invoice of three items (one ungrouped worth 50, two of grouping 7: 2 worth 10 and 3
    // worth 20), with parcelas instalments of 25 each.
    static int Nota(int nfnum, int parcelas, const QString &obs = QString(), int carregamento = 4321)
    {
        // The total of 80 is the sum of the three items, 50 + 10 + 20. The code is generated by
        // the database and returned, so callers keep it for later updates.
        const int nfcod = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi, nfvl, nfpesobruto, nfcarcod, nfobs, nfnumvol)"
                           " values (37001, 37020, :0, '1', 'FT', 37100, date '2026-12-01', 80, 12.5, :1, :2, 3) returning nfcod"),
            QVariantList{nfnum, carregamento, obs}));
        // The first two items carry a sold price equal to their unit price, 50 / 1 and 10 / 2 = 5,
        // and the third carries 0; none of them yields a discount line.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfippcod, nfipprocod, nfiqtde, nfivt, nfipuveun, nfiseq, nfigtcfopcod, nfi_val_vendido)"
                                       " values (:0, 37300, 37201, 1, 50, 'UN', 1, 5102, 50), (:0, 37300, 37202, 2, 10, 'UN', 2, 5102, 5),"
                                       " (:0, 37300, 37203, 3, 20, 'UN', 3, 5102, 0)"),
                        nfcod);
        // The title's code is derived from the invoice number, 501 giving 38301, so two invoices
        // with the same number would collide here.
        const int cpr = 37800 + nfnum;
        ExecutarComando(QStringLiteral("insert into cpr (cprcod, cprempparcod, cprparcod, cprtipo, cprdocnum, cprdocserie) values (:0, 37001, 37020, 'CRC', :1, '1')"),
                        QVariantList{cpr, nfnum});
        // Instalments fall due every 30 days from the issue date, the first on 2026-12-31. With
        // parcelas 0 the series is empty and the title has no instalments.
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgv, cprpgsta, cprpgtccod)"
                                       " select 37001, :0, n, date '2026-12-01' + 30 * n, 25, 'A', 37701 from generate_series(1, :1) n"),
                        QVariantList{cpr, parcelas});
        return nfcod;
    }
    static QByteArray Escrever(const QList<int> &notas, bool impressora)
    {
        TSaidaMemoria saida(impressora);
        // The hour is passed in, which keeps the printed time constant and lets the bytes be
        // compared with a stored file.
        EscreverNotasFiscaisLayout2(notas, QTime(14, 5, 9), saida);
        return saida.dados();
    }
    // Latin-1 keeps one character for each byte, control bytes included. Indexes into the result
    // start at 0, so index 14 is the fifteenth printed line.
    static QStringList Linhas(const QByteArray &dados) { return QString::fromLatin1(dados).split(QStringLiteral("\r\n")); }
};

TEST_F(NotaFiscalLayout2Test, ArquivoIgualAoGabarito)
{
    // Five instalments are one more than a line holds, so the stored file also covers the wrap to
    // a second line.
    const int nf = Nota(501, 5, QStringLiteral("ENTREGAR ANTES DAS 10 HORAS"));
    const QByteArray dados = Escrever({nf}, false);
    CompararComGabarito(dados, CaminhoGabarito(__FILE__, QStringLiteral("nf-layout2.txt")));
    EXPECT_FALSE(dados.contains('\x0c'));
    EXPECT_TRUE(dados.startsWith("        PEDIDO: 0037300 "));
}

TEST_F(NotaFiscalLayout2Test, FilaComSequenciaEAvancoPorNota)
{
    const int a = Nota(511, 1);
    const int b = Nota(512, 1);
    const QByteArray dados = Escrever({a, b}, true);
    // The length 9 is given because the sequence has a zero byte in it; without it the comparison
    // would stop after two bytes.
    EXPECT_TRUE(dados.startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30", 9)));
    // The feed follows each invoice, the last one included, so two invoices give two feeds.
    EXPECT_EQ(dados.count('\x0c'), 2);
    EXPECT_TRUE(dados.endsWith("\r\n\x0c"));
    // the body after the set-up sequence is the file's
    EXPECT_EQ(dados.mid(9), Escrever({a}, false) + "\x0c" + Escrever({b}, false) + "\x0c");
}

TEST_F(NotaFiscalLayout2Test, BlocoDeParcelas)
{
    // Four instalments fill a line and still open the next one, which stays empty but for the
    // margin; five put the fifth there. With one instalment there is a single line, and -1 stands
    // for no closing separator to look for.
    struct {
        int parcelas;
        int linhasEntreSeparadores;   // lines between "COND. PAGAMENTO"'s separator and the closing one
        bool ultimaVazia;
    } casos[] = {{5, 2, false}, {4, 2, true}, {1, 1, false}, {0, -1, false}};
    // Each case needs its own invoice number because Nota derives the title's code from it; the
    // cases use 521 to 524.
    int numero = 520;
    for (const auto &c : casos) {
        const QStringList l = Linhas(Escrever({Nota(++numero, c.parcelas)}, false));
        const int titulo = int(l.indexOf(QStringLiteral("        COND. PAGAMENTO")));
        ASSERT_EQ(titulo, 14) << c.parcelas;
        EXPECT_TRUE(l[titulo + 1].contains(QStringLiteral("-----"))) << c.parcelas;
        // Without instalments the line after the first separator already belongs to the next
        // block, so it must not be a second separator.
        if (c.linhasEntreSeparadores < 0) {
            EXPECT_FALSE(l[titulo + 2].contains(QStringLiteral("-----")));
            continue;
        }
        // The first instalment line is two below the title. For five instalments the closing
        // separator is at 14 + 2 + 2 = 18.
        const int fim = titulo + 2 + c.linhasEntreSeparadores;
        EXPECT_TRUE(l[fim].contains(QStringLiteral("-----"))) << c.parcelas;
        if (c.ultimaVazia) EXPECT_EQ(l[fim - 1], QStringLiteral("        ")) << c.parcelas;
        else EXPECT_FALSE(l[fim - 1].trimmed().isEmpty()) << c.parcelas;
    }
}

TEST_F(NotaFiscalLayout2Test, AgrupamentoDescontoESeparador)
{
    // The second case sells 2 units at 6, which is 12 against the 10 invoiced, and so prints a
    // discount of 2,00. That extra line moves the separator from 27 to 28. A sold price of 0, as
    // in the first case, gives no discount.
    struct {
        const char *ajuste;
        int linhaSeparador;   // 1-based
        bool desconto;
    } casos[] = {{"update nfi set nfi_val_vendido = 0 where nfinfcod = :0", 27, false},
                 {"update nfi set nfi_val_vendido = 6 where nfinfcod = :0 and nfipprocod = 37202", 28, true}};
    int numero = 540;
    for (const auto &c : casos) {
        const int nf = Nota(++numero, 2);
        ExecutarComando(QString::fromUtf8(c.ajuste), nf);
        const QStringList l = Linhas(Escrever({nf}, false));
        int separador = -1;
        // The search starts at index 20 to pass the separators of the instalment block, which for
        // two instalments ends at index 17.
        for (int i = 20; i < l.size(); ++i)
            if (l[i].startsWith(QStringLiteral("        -----"))) {
                separador = i + 1;
                break;
            }
        EXPECT_EQ(separador, c.linhaSeparador) << c.ajuste;
        EXPECT_EQ(l.join(u'\n').contains(QStringLiteral("Desconto Incondicional : ")), c.desconto) << c.ajuste;
        if (c.desconto) {
            // The discount stands alone between two lines that hold only the margin.
            EXPECT_EQ(l[24], QStringLiteral("        "));
            EXPECT_TRUE(l[25].endsWith(QStringLiteral("         2,00"))) << l[25].toStdString();
            EXPECT_EQ(l[26], QStringLiteral("        "));
        }
        // The ungrouped item counts as one line, while the grouping counts its units: 1 + 2 + 3 =
        // 6.
        EXPECT_TRUE(l.join(u'\n').contains(QStringLiteral("QTDE DE ITENS: 0006")));
    }
}

TEST_F(NotaFiscalLayout2Test, ItensSemAgrupamentoQuantidadeZeroEContagem)
{
    const int nf = Nota(560, 1);
    // a negative grouping id prints as an ungrouped item; a zero quantity prints unit 0,00
    ExecutarComando(QStringLiteral("update est set est_agrupamento = -1 where estempparcod = 37001 and estprocod = 37203"));
    // With quantity 0 the unit price cannot be had by dividing the total of 50, so the line must
    // show 0,00 beside an unchanged 50,00.
    ExecutarComando(QStringLiteral("update nfi set nfiqtde = 0 where nfinfcod = :0 and nfipprocod = 37201"), nf);
    const QStringList l = Linhas(Escrever({nf}, false));
    const QString texto = l.join(u'\n');
    // The product goes back to grouping 7 as soon as the text is taken, since the checks below
    // read only the text.
    ExecutarComando(QStringLiteral("update est set est_agrupamento = 7 where estempparcod = 37001 and estprocod = 37203"));
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO PRETO 1KG"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("FEIJAO SORTIDO FD 10 ")));
    // Returns the first line holding the text, or an empty string when there is none, which then
    // fails the check that uses it.
    const auto linhaDe = [&](const QString &trecho) {
        for (const QString &s : l)
            if (s.contains(trecho)) return s;
        return QString();
    };
    EXPECT_TRUE(linhaDe(QStringLiteral("ARROZ TIPO 1")).contains(QStringLiteral("         0,00        50,00")));
    // Only the 2 units of FEIJAO CARIOCA are left in the grouping, so its line opens with 2,00
    // instead of the 5,00 of both products.
    EXPECT_TRUE(linhaDe(QStringLiteral("FEIJAO SORTIDO")).startsWith(QStringLiteral("        2,00")));
    // 0 + 3 ungrouped lines counted one each (ARROZ, FEIJAO PRETO) + grouping of 2 units
    EXPECT_TRUE(texto.contains(QStringLiteral("QTDE DE ITENS: 0004")));
}

TEST_F(NotaFiscalLayout2Test, ResponsavelPeloAbastecimento)
{
    // The setting adds one line before the payment block, which is why its title is expected at
    // index 15 here and at 14 elsewhere.
    ExecutarComando(QStringLiteral("update conf set conf_usa_abastecimento = 'S' where confempparcod = 37001"));
    // The employee is stored in each case but printed only for value 2. The literals are split
    // after \x1b because the following 0 would otherwise be read as part of the escape.
    struct {
        int resp;
        const char *linha;
    } casos[] = {{0, "        RESP. ABAST.: CLIENTE \x1b" "0"}, {1, "        RESP. ABAST.: ENTREGADOR \x1b" "0"},
                 {2, "        RESP. ABAST.: 37030 - VENDEDOR\x1b" "0"}};
    int numero = 580;
    for (const auto &c : casos) {
        ExecutarComando(QStringLiteral("update cli set clirespabas = :0, clirespabasfunparcod = 37030 where cliparcod = 37020"), c.resp);
        const QStringList l = Linhas(Escrever({Nota(++numero, 1)}, false));
        // value() gives an empty string when the output is shorter than expected, so the check
        // fails without an index out of range.
        EXPECT_EQ(l.value(14), QString::fromLatin1(c.linha)) << c.resp;
        EXPECT_EQ(l.value(15), QStringLiteral("        COND. PAGAMENTO")) << c.resp;
    }
    // Put back because the extra line would shift the indexes that other tests rely on.
    ExecutarComando(QStringLiteral("update conf set conf_usa_abastecimento = 'N' where confempparcod = 37001"));
}

// A party that is no customer: its own address, no locality.
TEST_F(NotaFiscalLayout2Test, ParceiroSemCadastroDeCliente)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parrua, parbai, parcep, parfone, parmuncod)"
                                   " values (37040, 'FORNECEDOR DEVOLUCAO', 'FORN', '11144477735', '', 'AV 2', 'SETOR SUL', '74100000', '6233330000', 37501)"
                                   " on conflict do nothing"));
    // No instalments are asked for, so moving the invoice to another party below leaves none under
    // the first one.
    const int nf = Nota(590, 0);
    ExecutarComando(QStringLiteral("update nf set nfparcod = 37040 where nfcod = :0"), nf);
    const QStringList l = Linhas(Escrever({nf}, false));
    // The party's code is padded to nine digits, 37040 becoming 000037040.
    EXPECT_EQ(l.value(8), QStringLiteral("        \x1b" "2CLIENTE: 000037040 - FORNECEDOR DEVOLUCAO"));
    // Eleven digits are punctuated as a CPF; the empty state registration leaves its label with
    // nothing after it.
    EXPECT_EQ(l.value(10), QStringLiteral("        C.N.P.J./C.P.F.: 111.444.777-35       I.E.: "));
    EXPECT_EQ(l.value(11), QStringLiteral("        ENDERECO: AV 2 SETOR SUL"));
    EXPECT_EQ(l.value(12), QStringLiteral("        CIDADE: GOIANIA-GO    CEP: 74100000    FONE: 6233330000"));
    // locality 0, as the register holds it (or nothing)
    const QVariantList loc = SelecionarValor(QStringLiteral("select loccod, locdes from loc where loccod = 0")).toList();
    // When locality 0 is not registered the list is empty, and value() then gives invalid variants
    // instead of failing on the index.
    EXPECT_EQ(l.value(13), QStringLiteral("        LOCALIDADE: ") + ValorTexto(loc.value(0)) + QStringLiteral(" - ") + ValorTexto(loc.value(1)) +
                               QStringLiteral("\x1b" "0"));
}

TEST_F(NotaFiscalLayout2Test, MensagemDeContagem)
{
    EXPECT_EQ(MensagemNotasImpressas(1), QStringLiteral("Foi impressa uma"));
    EXPECT_EQ(MensagemNotasImpressas(3), QStringLiteral("Foram impressas 3"));
}

TEST_F(NotaFiscalLayout2Test, ImpressoraVaziaRecusada)
{
    const int nf = Nota(570, 1);
    // This call goes straight to the layout's own print routine, which must itself refuse an empty
    // printer name.
    EXPECT_ANY_THROW(ImprimirNotaFiscalLayout2({nf}, QString()));
}

// A stand-in for lp: keeps its arguments and the job, and ends with the code given.
// the print program, refusing a job with the message these tests expect
class LpLayout2 : public TProgramaLpTeste {
public:
    // With the default of 0 the program accepts the job; any other exit code stands for a refusal
    // by the spooler.
    explicit LpLayout2(int codigoSaida = 0) : TProgramaLpTeste(codigoSaida, "lp: The printer or class does not exist.") {}
};

// Adds the dispatcher to the layout 2 fixture: the layouts are registered, layout 2 gets a queue,
// and Imprimir runs a whole loading. Marcadas and LinhasIM then show what was marked, in the
// invoice and in its history.
class DespachanteLayout2Test : public NotaFiscalLayout2Test {
protected:
    void SetUp() override
    {
        NotaFiscalLayout2Test::SetUp();
        RegistrarLayoutsNotaFiscal();
        // The conflict branch resets both queue and series, because tests below change them in
        // this same row.
        ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elimp) values (37001, 2, 'fila_l2') on conflict (elempparcod, ellaycod)"
                                       " do update set elimp = excluded.elimp, elserie = '1'"));
    }
    static int Imprimir(int carregamento, const QString &impressora, const QString &observacao = QString(), const QString &impressas = QStringLiteral("N"),
                        const TFiltroSQL &serie = {})
    {
        // The two fixed numbers at the end are the interactive flag, on here, and the draft flag,
        // off. Tests that need other values call the function directly. The result is the number
        // of invoices handled.
        return ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, serie,
                                         QStringLiteral("S"), impressora, observacao, impressas, QString(), 1, 0);
    }
    static int Marcadas(int carregamento)
    {
        // Counts invoices by their current status, so a reprint leaves it unchanged, whereas
        // LinhasIM grows with every print.
        return Contar(QStringLiteral("select count(*) from nf where nfpvcarcod = :0 and nfempparcod = 37001 and nfsta = 'IM'"), carregamento);
    }
    static int LinhasIM(int carregamento)
    {
        // The history is matched by company, number, series and partner together, as its rows are
        // not joined by the invoice code.
        return Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                     " and nfsnfparcod = nfparcod where nfpvcarcod = :0 and nfempparcod = 37001 and nfsnfsta = 'IM'"),
                      carregamento);
    }
};

TEST_F(DespachanteLayout2Test, CarregamentoNoArquivoMarcaEReimprime)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
    QFile::remove(arquivo);
    // Three invoices share loading 4601, and the run selects by the loading, not by a list of
    // codes.
    for (int n = 601; n <= 603; ++n) Nota(n, 1, QString(), 4601);
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4601, MarcadorArquivoNF), 3);
    EXPECT_EQ(RespondedorDialogos::instancia().textos().join(u'|').trimmed(), QStringLiteral("Foram impressas 3"));
    QString texto = QString::fromLatin1(LerArquivo(arquivo));
    // The dispatcher prints the current time, so it is replaced by the one in the stored file; a
    // different length would spoil the comparison.
    texto.replace(QRegularExpression(QStringLiteral("HORA: \\d\\d:\\d\\d:\\d\\d")), QStringLiteral("HORA: 14:05:09"));
    CompararComGabarito(texto.toLatin1(), CaminhoGabarito(__FILE__, QStringLiteral("nf-layout2-carregamento.txt")));
    // The file is opened once for the whole run, not once for each invoice.
    EXPECT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(Marcadas(4601), 3);
    // A history row without an end time is the current one; there is one for each invoice, under
    // the logged user.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                    " and nfsnfparcod = nfparcod where nfpvcarcod = 4601 and nfsnfsta = 'IM' and nfsdhf is null and nfsparcod = 37010")),
              3);

    // a first print again finds nothing; a reprint with its reason keeps the status
    EXPECT_EQ(Imprimir(4601, MarcadorArquivoNF), 0);
    // The second run selected nothing, so it must not have added history either.
    EXPECT_EQ(LinhasIM(4601), 3);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(4601, MarcadorArquivoNF, QStringLiteral("papel rasgou"), QStringLiteral("S")), 3);
    EXPECT_EQ(Marcadas(4601), 3);
    EXPECT_EQ(LinhasIM(4601), 6);
    // The reprint's rows are the open ones and carry its reason.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                    " and nfsnfparcod = nfparcod where nfpvcarcod = 4601 and nfsdhf is null and nfsobs = 'papel rasgou'")),
              3);
    // The rows of the first print were closed by the reprint and keep their empty reason, which
    // makes 3 + 3 = 6 in all.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfs join nf on nfsnfempparcod = nfempparcod and nfsnfnum = nfnum and nfsnfserie = nfserie"
                                    " and nfsnfparcod = nfparcod where nfpvcarcod = 4601 and nfsdhf is not null and coalesce(nfsobs, '') = ''")),
              3);
}

TEST_F(DespachanteLayout2Test, ImpressoraDoLayoutFilaESpooler)
{
    // An empty name and the "<Impressora>" marker both fall back on the layout's queue, and any
    // other name takes its place. The last two cases fail at different points, before a job is
    // sent and when the spooler answers, yet both must leave nothing marked.
    struct {
        const char *impressora;   // of the call
        const char *elimp;        // of the layout
        int saidaLp;
        bool imprime;
        const char *fila;
    } casos[] = {
        {"", "fila_l2", 0, true, "fila_l2"},
        {"<Impressora>", "fila_l2", 0, true, "fila_l2"},
        {"outra_fila", "fila_l2", 0, true, "outra_fila"},
        {"", "", 0, false, ""},             // no printer for the layout: refused, nothing marked
        {"fila_l2", "fila_l2", 1, false, "fila_l2"},   // the spooler refuses the job
    };
    // Each case has its own loading, and the invoice numbers come from it: 4701 gives 47011 and
    // 47012. Marks left by one case therefore cannot be counted in another.
    int carregamento = 4700;
    for (const auto &c : casos) {
        ++carregamento;
        SCOPED_TRACE(carregamento);
        ExecutarComando(QStringLiteral("update el set elimp = :0 where elempparcod = 37001 and ellaycod = 2"), QString::fromUtf8(c.elimp));
        Nota(carregamento * 10 + 1, 1, QString(), carregamento);
        Nota(carregamento * 10 + 2, 1, QString(), carregamento);
        LpLayout2 lp(c.saidaLp);
        if (c.imprime) {
            EXPECT_EQ(Imprimir(carregamento, QString::fromUtf8(c.impressora)), 2);
            const QByteArray job = lp.trabalho();
            EXPECT_TRUE(job.startsWith(QByteArray("\x1b\x78\x00\x1b\x50\x1b\x0f\x1b\x30", 9)));
            EXPECT_EQ(job.count('\x0c'), 2);
            // The line end is part of the text searched for, so a queue whose name merely begins
            // like the expected one does not match.
            EXPECT_TRUE(lp.argumentos().contains(QString::fromUtf8(c.fila) + u'\n'));
            EXPECT_EQ(Marcadas(carregamento), 2);
            EXPECT_EQ(LinhasIM(carregamento), 2);
        } else {
            EXPECT_ANY_THROW(Imprimir(carregamento, QString::fromUtf8(c.impressora)));
            // Two invoices were selected, and a job that was not accepted must leave both ready
            // for a later first print.
            EXPECT_EQ(Marcadas(carregamento), 0);
            EXPECT_EQ(LinhasIM(carregamento), 0);
        }
    }
}

TEST_F(DespachanteLayout2Test, SerieComAspaEDado)
{
    Nota(4801, 1, QString(), 4801);
    LpLayout2 lp;
    // The series is bound as a value, quotes and all. No invoice has that text as its series, so
    // nothing is selected; read as SQL, it would have matched this invoice.
    EXPECT_EQ(Imprimir(4801, QString(), QString(), QStringLiteral("N"), TFiltroSQL{QStringLiteral("nfserie = :0"), {QStringLiteral("1' or '1'='1")}}), 0);
    EXPECT_EQ(Marcadas(4801), 0);
    EXPECT_TRUE(lp.trabalho().isEmpty());
    // nothing selected: said also without the interactive flag
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_EQ(ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {4801}}, {}, {},
                                        TFiltroSQL{QStringLiteral("nfserie = :0"), {QStringLiteral("1' or '1'='1")}}, QStringLiteral("S"), QString(),
                                        QString(), QStringLiteral("N"), QString(), 0, 0),
              0);
    EXPECT_EQ(RespondedorDialogos::instancia().textos().join(u'|').trimmed(), QStringLiteral("Não existe nada a ser impresso."));
}

TEST_F(DespachanteLayout2Test, RegraDaSerieG)
{
    // conf_imprimenotag "N" and a layout of series G: the printer of the call, not elimp
    ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = 'N' where confempparcod = 37001"));
    // The series is stored in lower case to show that the rule applies to it as well as to a
    // capital G.
    ExecutarComando(QStringLiteral("update el set elserie = 'g', elimp = 'fila_l2' where elempparcod = 37001 and ellaycod = 2"));
    Nota(4901, 1, QString(), 4901);
    {
        LpLayout2 lp;
        // The layout does have a queue, but under this rule it is not used, so an empty printer in
        // the call is refused.
        EXPECT_ANY_THROW(Imprimir(4901, QString()));
        EXPECT_EQ(Marcadas(4901), 0);
        EXPECT_TRUE(lp.trabalho().isEmpty());
    }
    LpLayout2 lp;
    // The refused run marked nothing, so the same invoice is still available for this first print.
    EXPECT_EQ(Imprimir(4901, QStringLiteral("fila_g")), 1);
    EXPECT_TRUE(lp.argumentos().contains(QStringLiteral("fila_g\n")));
    // Both settings are put back; left as they are, they would make later runs of layout 2 ignore
    // its queue.
    ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = 'S' where confempparcod = 37001"));
    ExecutarComando(QStringLiteral("update el set elserie = '1' where elempparcod = 37001 and ellaycod = 2"));
}

// Layouts 2, 91 and 92 (91 and 92 recording what they get) with "Escolhe": the chooser before
// each, naming the layout; the second cancelled prints and marks the first and the third only.
TEST_F(DespachanteLayout2Test, EscolheAntesDeCadaLayout)
{
    DesktopTeste desktop(QStringLiteral("file"));
    QMap<int, QList<int>> gravadas;
    // The recorders stand in for real layouts and keep the invoices they receive under the layout
    // code. Returning true reports the print as done, so the dispatcher counts and marks them.
    for (int layout : {91, 92})
        RegistrarNotaFiscalTexto(layout, [&gravadas](int codigo, const QList<int> &notas, const QString &) {
            gravadas[codigo] += notas;
            return true;
        });
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37191, 'VENDA 91', 'VE', 'S', 'GC'),"
                                   " (37192, 'VENDA 92', 'VE', 'S', 'GC') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37191, 91), (37001, 37192, 92) on conflict do nothing"));
    const int a = Nota(5011, 1, QString(), 5001);
    const int b = Nota(5012, 1, QString(), 5001);
    const int c = Nota(5013, 1, QString(), 5001);
    // Moving an invoice to another operation is what changes its layout, because the layout is
    // looked up by company and operation.
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37191 where nfcod = :0"), b);
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37192 where nfcod = :0"), c);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // Answers the chooser by ticking the file option and confirming, so layout 2 goes to the
    // desktop file and needs no queue.
    const auto arquivo = [](QWidget *d) {
        auto *f = qobject_cast<TFormImpressoras *>(d);
        ASSERT_NE(f, nullptr);
        f->CheckArq->setChecked(true);
        f->BotaoOK->click();
    };
    // The answers are used up in the order the dialogs appear: chooser and count for layout 2, a
    // cancel for 91, then chooser and count for 92. The cancelled layout shows no count, hence
    // five answers and not six.
    r.responderCom(arquivo);
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("Cancelar"));
    r.responderCom(arquivo);
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(5001, ImpressoraEscolhidaNF), 2);
    const QString textos = r.textos().join(u'|');
    EXPECT_TRUE(textos.contains(QStringLiteral("Prepare a impressora com o Layout : 2"))) << textos.toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Prepare a impressora com o Layout : 91")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Prepare a impressora com o Layout : 92")));
    // in ascending layout code, each layout's count after its print
    const auto pos = [&](const QString &t) { return textos.indexOf(t); };
    // Each position is that of the first occurrence, so the count message found here is layout 2's
    // and not the later one of layout 92.
    EXPECT_LT(pos(QStringLiteral("Layout : 2")), pos(QStringLiteral("Foi impressa uma")));
    EXPECT_LT(pos(QStringLiteral("Foi impressa uma")), pos(QStringLiteral("Layout : 91")));
    EXPECT_LT(pos(QStringLiteral("Layout : 91")), pos(QStringLiteral("Layout : 92")));
    // A leftover answer would mean that an expected dialog did not open.
    EXPECT_EQ(r.pendentes(), 0);
    EXPECT_EQ(gravadas.value(91), QList<int>());
    EXPECT_EQ(gravadas.value(92), QList<int>{c});
    // The statuses are joined by invoice number, so the middle one is the cancelled layout 91,
    // still FT.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsta, ',' order by nfnum) from nf where nfcod in (:0, :1, :2)"),
                                         QVariantList{a, b, c})),
              QStringLiteral("IM,FT,IM"));
    // The recorders hold a reference to the local map, so they must be unregistered before it goes
    // out of scope.
    for (int layout : {91, 92}) RegistrarNotaFiscalTexto(layout, nullptr);
}

// A loading with an invoice of layout 2 and one of another code: the code without a procedure
// of its own (14, or an operation with no layout at all, 0) prints and marks nothing and the
// run names it with its invoice; a dot-matrix invoice form with its own procedure (31, on its
// own queue) prints and marks. Layout 2's invoice is printed and marked.
TEST_F(DespachanteLayout2Test, LayoutSemProcedimentoNaoImprimeNemMarca)
{
    DesktopTeste desktop(QStringLiteral("file"));
    LpLayout2 lp;   // each layout on its own printer: layout 2 on its queue
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37194, 'VENDA 14', 'VE', 'S', 'GC'),"
                                   " (37195, 'VENDA 31', 'VE', 'S', 'GC'), (37196, 'VENDA SEM LAYOUT', 'VE', 'S', 'GC') on conflict do nothing"));
    // Operation 37196 is left out on purpose: without a row here it has no layout, and its invoice
    // is reported under code 0.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37194, 14), (37001, 37195, 31) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into lay (laycod, laydes) values (31, 'NF 31') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elimp, elqinf) values (37001, 31, 'fila_l31', 20) on conflict do nothing"));
    // Each loading holds one layout 2 invoice and one of the listed operation, so an invoice that
    // cannot be printed must not hold back the other.
    const struct {
        int operacao, layout;
        bool imprime;
    } casos[] = {{37194, 14, false}, {37196, 0, false}, {37195, 31, true}};
    int carregamento = 5020;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.layout);
        ++carregamento;
        const int nota2 = Nota(carregamento * 10 + 1, 1, QString(), carregamento);
        const int outra = Nota(carregamento * 10 + 2, 1, QString(), carregamento);
        ExecutarComando(QStringLiteral("update nf set nfopnfcod = :0 where nfcod = :1"), QVariantList{c.operacao, outra});
        auto &r = RespondedorDialogos::instancia();
        r.limpar();
        // Three answers cover the longest sequence of messages. Some may stay unused, so the test
        // checks for unexpected dialogs and not for pending ones, and limpar drops the rest on the
        // next round.
        r.responder(QStringLiteral("OK"));
        r.responder(QStringLiteral("OK"));
        r.responder(QStringLiteral("OK"));
        EXPECT_EQ(Imprimir(carregamento, QString()), c.imprime ? 2 : 1);
        const QString textos = r.textos().join(u'|');
        // The message gives the number in six digits with its series: loading 5021 makes invoice
        // 50212, shown as 050212-1.
        const QString numero = QStringLiteral("%1-1").arg(carregamento * 10 + 2, 6, 10, QLatin1Char('0'));
        if (c.imprime) {
            EXPECT_FALSE(textos.contains(QStringLiteral("não foram impressas"))) << textos.toStdString();
        } else {
            EXPECT_TRUE(textos.contains(QStringLiteral("As notas fiscais abaixo não foram impressas"))) << textos.toStdString();
            EXPECT_TRUE(textos.contains(QStringLiteral("Layout %1: %2").arg(c.layout).arg(numero))) << textos.toStdString();
        }
        // Something was printed in each case, so the message for an empty selection would be
        // misleading here.
        EXPECT_FALSE(textos.contains(QStringLiteral("Não existe nada a ser impresso.")));
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nota2)), QStringLiteral("IM"));
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), outra)), c.imprime ? QStringLiteral("IM") : QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(carregamento), c.imprime ? 2 : 1);
        EXPECT_EQ(r.naoEsperados(), 0);
    }
    // only invoices without a procedure: the message, nothing else
    const int sozinha = Nota(50301, 1, QString(), 5030);
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37194 where nfcod = :0"), sozinha);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    EXPECT_EQ(Imprimir(5030, QString()), 0);
    // An invoice was selected but has no procedure, so the user is told which one instead of
    // hearing that nothing was found.
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Layout 14: 050301-1"))) << r.textos().join(u'|').toStdString();
    EXPECT_FALSE(r.textos().join(u'|').contains(QStringLiteral("Não existe nada a ser impresso.")));
    EXPECT_EQ(LinhasIM(5030), 0);
}

// The draft's layout (6): printed as the company's draft (its lay0001 here) on the layout's
// printer, the invoice keeping its status; under the series-G rule an outgoing run marks it printed and prints the
// draft only with the draft flag.
TEST_F(DespachanteLayout2Test, RascunhoPelaRegraDaSerieG)
{
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37197, 'VENDA RASCUNHO', 'VE', 'S', 'GC')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37197, 6) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into el (elempparcod, ellaycod, elimp) values (37001, 6, 'fila_rascunho') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update conf set conflayrascunho = '1' where confempparcod = 37001"));
    // Printing and marking are independent. With "S" the draft goes out and the status stays; with
    // "N" the invoice is marked, and the draft goes out only if the flag is 1.
    const struct {
        const char *regraG;
        int flagRascunho;
        bool imprime, marca;
    } casos[] = {{"S", 0, true, false}, {"N", 0, false, true}, {"N", 1, true, true}};
    int carregamento = 5040;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.regraG) + std::to_string(c.flagRascunho));
        ++carregamento;
        ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = :0 where confempparcod = 37001"), QString::fromLatin1(c.regraG));
        const int nota = Nota(carregamento * 10, 1, QString(), carregamento);
        ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37197 where nfcod = :0"), nota);
        LpLayout2 lp;
        RespondedorDialogos::instancia().limpar();
        // Called directly because Imprimir fixes the draft flag at 0; the interactive flag is off
        // here too.
        ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                  QStringLiteral("S"), QString(), QString(), QStringLiteral("N"), QString(), 0, c.flagRascunho);
        // The issue date label identifies the draft in the job. With no job the captured text is
        // empty, and the check is false as expected.
        EXPECT_EQ(lp.trabalho().contains("DATA DE EMISSAO:"), c.imprime);
        if (c.imprime) {
            EXPECT_TRUE(lp.argumentos().contains(QStringLiteral("fila_rascunho\n"))) << lp.argumentos().toStdString();
        }
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nota)), c.marca ? QStringLiteral("IM") : QStringLiteral("FT"));
        EXPECT_EQ(LinhasIM(carregamento), c.marca ? 1 : 0);
    }
    // a draft that would print and has no printer: refused, naming the layout, before anything
    // goes out; under the rule without the draft flag it only marks, and needs none
    ExecutarComando(QStringLiteral("update el set elimp = null where elempparcod = 37001 and ellaycod = 6"));
    for (const char *regraG : {"S", "N"}) {
        SCOPED_TRACE(regraG);
        ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = :0 where confempparcod = 37001"), QString::fromLatin1(regraG));
        ++carregamento;
        const int nota = Nota(carregamento * 10, 1, QString(), carregamento);
        ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37197 where nfcod = :0"), nota);
        LpLayout2 lp;
        // The lambda takes the loading by reference, so it prints the one numbered in this round.
        const auto imprimir = [&] {
            return ImprimirNotasFiscaisTexto(QString::number(Empresa), TFiltroSQL{QStringLiteral("nfpvcarcod = :0"), {carregamento}}, {}, {}, {},
                                             QStringLiteral("S"), QString(), QString(), QStringLiteral("N"), QString(), 0, 0);
        };
        if (QLatin1String(regraG) == QLatin1String("S")) {
            // The message has to be read as well as the exception caught, so a plain throw check
            // would not do.
            try {
                imprimir();
                ADD_FAILURE() << "no refusal";
            } catch (const Excecao &e) {
                EXPECT_TRUE(e.mensagem().contains(QStringLiteral("O layout 6 não tem impressora configurada"))) << e.mensagem().toStdString();
            }
            EXPECT_EQ(LinhasIM(carregamento), 0);
        } else {
            // The result is 1 although no job is sent: under this rule the invoice counts as
            // handled once it is marked.
            EXPECT_EQ(imprimir(), 1);
            EXPECT_EQ(LinhasIM(carregamento), 1);
        }
        EXPECT_TRUE(lp.trabalho().isEmpty());
    }
    // Later tests expect the layout's own queue to be used, so the setting goes back to "S".
    ExecutarComando(QStringLiteral("update conf set conf_imprimenotag = 'S' where confempparcod = 37001"));
}

// Two stations first-printing the same invoices: station A holds them; this one waits, then
// prints none of them and says so. One "IM" row each.
TEST_F(DespachanteLayout2Test, DuasEstacoesImprimemUmaVez)
{
    DesktopTeste desktop(QStringLiteral("file"));
    const QString arquivo = PastaAreaTrabalho() + QStringLiteral("/Pedido.txt");
    QList<int> notas;
    for (int n = 5101; n <= 5103; ++n) notas << Nota(n, 1, QString(), 5101);
    // The other station runs these statements before this one prints: it marks the three invoices
    // and writes their history. The run below must see that result after its wait, not the FT
    // status from before.
    TOutraEstacaoTeste outra(
        QStringLiteral("estacao_l2"),
        {{QStringLiteral("update nf set nfsta = 'IM' where nfcod = any(cast(:0 as integer[]))"), {ArrayInteirosSQL(notas)}},
         {QStringLiteral("insert into nfs (nfsnfempparcod, nfsnfparcod, nfsnfnum, nfsnfserie, nfsnfsta, nfsdhi, nfsparcod) "
                         "select nfempparcod, nfparcod, nfnum, nfserie, 'IM', localtimestamp, 37010 from nf where nfpvcarcod = 5101"),
          {}}});
    // Removed first, so that a file found afterwards can only come from this run.
    QFile::remove(arquivo);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // The count is kept in a variable so that the other station can be finished before the first
    // check.
    const int impressas = Imprimir(5101, MarcadorArquivoNF);
    EXPECT_TRUE(outra.concluir());
    EXPECT_EQ(impressas, 0);
    EXPECT_FALSE(QFileInfo::exists(arquivo)) << "nothing written";
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Não existe nada a ser impresso."));
    // Three rows are those of the other station alone; a second print here would have made them
    // six.
    EXPECT_EQ(LinhasIM(5101), 3);
}

// A failure while marking (the history refused for the last invoice) leaves no row of the run
// and every status as it was.
TEST_F(DespachanteLayout2Test, FalhaAoMarcarNaoDeixaLinhas)
{
    DesktopTeste desktop(QStringLiteral("file"));
    for (int n = 5201; n <= 5203; ++n) Nota(n, 1, QString(), 5201);
    // The trigger refuses only number 5203, so rows for the other two invoices can already have
    // been inserted when the error comes.
    ExecutarComando(QStringLiteral("create or replace function f_teste_nfs_5203() returns trigger language plpgsql as $$ begin "
                                   "if new.nfsnfnum = 5203 then raise exception 'historico recusado'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger teste_nfs_5203 before insert on nfs for each row execute function f_teste_nfs_5203()"));
    EXPECT_ANY_THROW(Imprimir(5201, MarcadorArquivoNF));
    // Dropped before the checks, as it sits on a table shared with other tests; the function left
    // behind does nothing without it.
    ExecutarComando(QStringLiteral("drop trigger teste_nfs_5203 on nfs"));
    // Expecting 0 and not 2 shows that the marking is one unit, in which the rows of 5201 and 5202
    // are undone with the third.
    EXPECT_EQ(LinhasIM(5201), 0);
    EXPECT_EQ(Marcadas(5201), 0);
}

// A printer given with the interactive flag: the first layout prints on it without a question,
// every later one asks first.
TEST_F(DespachanteLayout2Test, ImpressoraDadaPerguntaDoSegundoLayoutEmDiante)
{
    DesktopTeste desktop(QStringLiteral("file"));
    QList<int> gravadas;
    RegistrarNotaFiscalTexto(93, [&gravadas](int, const QList<int> &notas, const QString &) {
        gravadas += notas;
        return true;
    });
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnftopnfcod, opnfnat, opnfsta) values (37193, 'VENDA 93', 'VE', 'S', 'GC')"
                                   " on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (37001, 37193, 93) on conflict do nothing"));
    const int a = Nota(5301, 1, QString(), 5301);
    const int b = Nota(5302, 1, QString(), 5301);
    ExecutarComando(QStringLiteral("update nf set nfopnfcod = 37193 where nfcod = :0"), b);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responder(QStringLiteral("OK"));          // "Foi impressa uma" of layout 2
    r.responder(QStringLiteral("Cancelar"));    // the chooser of layout 93
    // Only the invoice of layout 2 counts, since cancelling the chooser skips layout 93 without
    // raising an error.
    EXPECT_EQ(Imprimir(5301, MarcadorArquivoNF), 1);
    // An assertion that stops the test, because the lines below read both texts by index.
    ASSERT_EQ(r.textos().size(), 2) << r.textos().join(u'|').toStdString();
    EXPECT_EQ(r.textos().at(0).trimmed(), QStringLiteral("Foi impressa uma"));
    EXPECT_TRUE(r.textos().at(1).contains(QStringLiteral("Prepare a impressora com o Layout : 93")));
    EXPECT_TRUE(gravadas.isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(nfsta, ',' order by nfnum) from nf where nfcod in (:0, :1)"), QVariantList{a, b})),
              QStringLiteral("IM,FT"));
    // Unregistered because the recorder refers to a list local to this test.
    RegistrarNotaFiscalTexto(93, nullptr);
}

} // namespace
