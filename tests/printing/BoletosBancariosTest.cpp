// The bank slips on the pre-printed forms of six banks: each bank's lines byte for byte, the
// instruction lines from the bank's configuration or the defaults, the published barcode rules
// the slips are checked against, the slips a bank cannot process refused by name, and every
// bank's output whole or not at all.
#include "finance/cash/ImpressaoCobranca.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/documents/CodigoBarrasBoleto.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/session/Sessao.h"
#include "printing/invoice-layouts/BoletosBancarios.h"
#include "printing/invoice-layouts/CobrancaTexto.h"
#include "printing/invoice-layouts/NotasFiscaisTexto.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/Gabarito.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The same number is written out in the SQL of SetUp, in the tbe row that ties this company to a
// configuration, so both must change together.
constexpr int kEmpresaBoleto = 4701;

// Rows of the collection window's shape: due date, issue date, document, value by position.
QString LinhasBoletos(const QString &valores)
{
    // Each tuple the tests pass has seven positions, named at the end of the statement; the payer,
    // address and issue date are the same for every row. Ordering by due date fixes the order in
    // which slips and warnings come out.
    return QStringLiteral("select v.dvenc, date '2026-12-01' as dlan, v.documento, v.valor, v.tcban, v.tccod, v.marca as chk, v.nn as cprpgnn, "
                          "'JOSÉ DA SILVA' as pardes, '12345678000190' as parcnpjcpf, 'RUA A, 10' as cliruacob, 'CENTRO' as clibaicob, "
                          "'78000000' as clicepcob, 'CUIABA' as mundes, 'MT' as munufsigla, 'ZE' as apelido, 5 as nfrcaparcod, 900 as nfpvcarcod "
                          "from (values ")
           + valores + QStringLiteral(") v(dvenc, documento, valor, tcban, tccod, marca, nn) order by v.dvenc");
}

// Dialogs are answered by a shared responder, emptied before and after each test so that no answer
// or recorded text passes from one to the next. TearDown also fails a test during which a dialog
// appeared that it had not announced.
class BoletosBancariosTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        RegistrarLayoutsNotaFiscal();
        // The old rows are removed first, so each test starts from these configurations. Bank 1
        // has two: 4701 with a fine, interest and protest days, and 4704 with all three at 0,
        // which company 4701 gets for charge type 4704. Banks 104 and 409 have only a first
        // instruction line. Banks 237, 356 and 399 receive no row here.
        for (const char *c :
             {"delete from tbe where tbeempparcod = 4701",
              "delete from boleto where bolcod between 4701 and 4709",
              "insert into boleto (bolcod, boldes, bolcodban, bolmulta, boljuros, boldiasprot, bollin1, bollin2, bollin3, bollin4, bollin5, bollin6) values "
              "(4701, 'BB TESTE', 1, 2, 6, 5, 'LINHA UM', 'LINHA DOIS', 'LINHA TRES', 'LINHA QUATRO', 'LINHA CINCO', 'LINHA SEIS'), "
              "(4702, 'CAIXA TESTE', 104, 0, 0, 0, 'NAO RECEBER APOS 30 DIAS', null, null, null, null, null), "
              "(4703, 'UNIBANCO TESTE', 409, 0, 0, 0, 'SUJEITO A PROTESTO', null, null, null, null, null), "
              "(4704, 'BB SEM TAXAS', 1, 0, 0, 0, 'INSTRUCAO 1', 'INSTRUCAO 2', 'INSTRUCAO 3', 'INSTRUCAO 4', 'INSTRUCAO 5', 'INSTRUCAO 6')",
              "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tclancx, tccancdoc, tcban) values (4704, 'BB SEM TAXAS', 'BO', 'N', 'N', 'N', 1) "
              "on conflict do nothing",
              "insert into tbe (tbeempparcod, tbetccod, tbebolcod) values (4701, 4704, 4704)"})
            ExecutarComando(QString::fromLatin1(c));
    }
    void TearDown() override
    {
        // The count is read before limpar empties the responder.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        RespondedorDialogos::instancia().limpar();
    }
    static TDataSet *Abrir(TDataSet &ds)
    {
        ds.abrir();
        return &ds;
    }
};

TEST_F(BoletosBancariosTest, CadaBancoNoSeuFormulario)
{
    for (int banco : {1, 104, 237, 356, 399, 409}) {
        // The bank's number fills the tcban position, so the row belongs to the bank being asked
        // for.
        TDataSet ds(LinhasBoletos(QStringLiteral("(date '2027-01-10', '000123-1/1', 300.00, %1, 0, 'X', '12345')").arg(banco)));
        ds.abrir();
        // The second argument names the column holding the mark, and the row carries an X in it.
        const TResultadoBoletos r = BoletosDasLinhas(ds, QStringLiteral("chk"), banco, kEmpresaBoleto);
        EXPECT_TRUE(r.avisos.isEmpty()) << banco;
        EXPECT_EQ(r.impressos, 1);
        // The form feed after the last line moves the paper to the next pre-printed form, so the
        // following slip starts at its top.
        EXPECT_TRUE(r.dados.endsWith("\r\n\f")) << banco;
        // One expected file per bank: a space more or less would move a field off its box on the
        // form, so the bytes are compared whole.
        CompararComGabarito(r.dados, CaminhoGabarito(__FILE__, QStringLiteral("boletos/boleto-%1.txt").arg(banco)));
    }
}

TEST_F(BoletosBancariosTest, LinhasDeInstrucao)
{
    const Decimal trezentos(300);
    // The fine is a percentage of the slip's value: 2 % of 300,00 is 6,00.
    EXPECT_EQ(LinhaMultaBoleto(trezentos, Decimal(2)), QStringLiteral("COBRAR R$ 6,00 DE MULTA APOS VENCIMENTO."));
    // The interest rate is monthly and the line shows one day of a thirty-day month: 8 % of 300,00
    // is 24,00, divided by 30 gives 0,80. At 6 % it is 18,00 by 30, or 0,60.
    EXPECT_EQ(LinhaJurosBoleto(trezentos, Decimal(8)), QStringLiteral("NAO DISPENSAR MORA DE R$ 0,80 POR DIA DE ATRASO."));
    EXPECT_EQ(LinhaJurosBoleto(trezentos, Decimal(6)), QStringLiteral("NAO DISPENSAR MORA DE R$ 0,60 POR DIA DE ATRASO."));
    // Banco do Brasil: its configured rates and protest days
    TDadosBoleto b;
    b.banco = 1;
    b.vencimento = QDate(2027, 1, 10);
    b.valor = trezentos;
    // Charge type 0 has no configuration of its own for the company, and the values checked next
    // are those of 4701. The slip is split at CRLF, so index 13 is the fourteenth printed line.
    const QStringList comTaxas = QString::fromLatin1(TextoBoleto(b, LerConfiguracaoBoleto(kEmpresaBoleto, 0, 1))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(comTaxas.value(13).trimmed(), QStringLiteral("PROTESTAR COM 05 (CINCO) DIAS APOS VENCIMENTO."));
    EXPECT_EQ(comTaxas.value(11).trimmed(), QStringLiteral("COBRAR R$ 6,00 DE MULTA APOS VENCIMENTO."));
    // all three rates 0 (the company's configuration of the charge type): bollin1..bollin6 on lines 12 to 17
    const QStringList semTaxas = QString::fromLatin1(TextoBoleto(b, LerConfiguracaoBoleto(kEmpresaBoleto, 4704, 1))).split(QStringLiteral("\r\n"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(semTaxas.value(11 + i).trimmed(), QStringLiteral("INSTRUCAO %1").arg(i + 1)) << i;
}

TEST_F(BoletosBancariosTest, RegrasPublicadasDoCodigoDeBarras)
{
    // The factor counts days from 7 October 1997 and is accepted from 1000 on, reached on 3 July
    // 2000. The day before would be 999 and gives -1. After 9999 on 21 February 2025 the count
    // goes back to 1000, not to 0, so the same factor stands for two dates.
    const struct {
        QDate data;
        int fator;
    } fatores[] = {{QDate(2000, 7, 3), 1000}, {QDate(2007, 12, 31), 3737}, {QDate(2025, 2, 21), 9999},
                   {QDate(2025, 2, 22), 1000}, {QDate(2025, 2, 23), 1001}, {QDate(2000, 7, 2), -1}};
    for (const auto &f : fatores) EXPECT_EQ(FatorVencimentoBoleto(f.data), f.fator) << f.data.toString(Qt::ISODate).toStdString();
    const QString codigo = CodigoBarrasBoleto(1, 3737, Decimal(1), QStringLiteral("0500940144816060680935031"));
    // The 44 digits are, in order, bank 001, currency 9, general digit 3, factor 3737, the value
    // in cents with ten digits (0000000100 for 1,00) and the 25 digits of the free field.
    EXPECT_EQ(codigo, QStringLiteral("00193373700000001000500940144816060680935031"));
    // The typed line rearranges the same digits. The first field takes bank, currency and the
    // first five of the free field, the next two take ten each, and each of the three ends in its
    // own modulo 10 digit: 5, 9 and 4. The general digit, the factor and the value follow.
    EXPECT_EQ(LinhaDigitavelBoleto(codigo), QStringLiteral("00190.50095 40144.816069 06809.350314 3 37370000000100"));
    // remainders 0 and 1 by 11 give the general digit 1; a multiple of 10 gives field digit 0
    EXPECT_EQ(DigitoGeralBoleto(QStringLiteral("0")), 1);           // sum 0
    EXPECT_EQ(DigitoGeralBoleto(QStringLiteral("6")), 1);           // 6*2 = 12: remainder 1
    EXPECT_EQ(DigitoGeralBoleto(QStringLiteral("5")), 1);           // 5*2 = 10: 11 - 10
    EXPECT_EQ(DigitoGeralBoleto(QStringLiteral("1")), 9);           // 1*2 = 2: 11 - 2
    EXPECT_EQ(DigitoModulo10Boleto(QStringLiteral("19")), 0);       // 9*2 = 18 -> 1+8, 1*1: 10
    EXPECT_EQ(DigitoModulo10Boleto(QStringLiteral("55")), 4);       // 5*2 = 10 -> 1+0, 5*1: 6
    // a slip of 0,00 is not refused for its value; one beyond ten digits of cents is
    TDadosBoleto b;
    b.banco = 237;
    b.documento = QStringLiteral("000123-1/1");
    b.vencimento = QDate(2027, 1, 10);
    // The value was never set and is still zero at this point.
    EXPECT_TRUE(RecusaBoleto(b).isEmpty());
    // 100.000.000,00 is 10000000000 cents, eleven digits, while the barcode has room for ten. The
    // refusal must name the document, so the user knows which slip is missing.
    b.valor = Decimal(100000000);
    EXPECT_TRUE(RecusaBoleto(b).contains(QStringLiteral("000123-1/1")));
}

// What the layout gives a slip without due date (factor 0000), and what a bank cannot process:
// a positive amount under one cent, a date between the base date and the first cycle.
TEST_F(BoletosBancariosTest, SemVencimentoFatorZeroEValorAbaixoDeUmCentavo)
{
    // A missing date, or one up to the base date, gives factor 0 and the slip is printed. 1
    // January 1999 would be day 451, below the first valid factor of 1000, so it gives -1 and is
    // refused. 10 January 2027 is 687 days after the restart at 1000, hence 1687.
    const struct {
        const char *caso;
        QDate vencimento;
        const char *valor;
        int fator;
        const char *recusa;   // empty: printed
    } casos[] = {
        {"no due date", QDate(), "10.00", 0, ""},
        {"before the base date", QDate(1997, 10, 6), "10.00", 0, ""},
        {"far before the base date", QDate(1990, 1, 1), "10.00", 0, ""},
        {"the base date itself", QDate(1997, 10, 7), "10.00", 0, ""},
        {"between the base date and the first cycle", QDate(1999, 1, 1), "10.00", -1,
         "O boleto do documento 000123-1/1 não foi impresso: o vencimento 01/01/1999 está fora do período aceito pelo banco."},
        {"one tenth of a cent", QDate(2027, 1, 10), "0.001", 1687, ""},
        {"zero", QDate(2027, 1, 10), "0", 1687, ""},
        {"one cent", QDate(2027, 1, 10), "0.01", 1687, ""},
        {"half a cent, no due date", QDate(), "0.005", 0, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        TDadosBoleto b;
        b.banco = 237;
        b.documento = QStringLiteral("000123-1/1");
        b.vencimento = c.vencimento;
        // Read from text so that 0.001 and 0.005 are exact; a binary floating-point number could
        // not hold them.
        b.valor = Decimal::deTexto(QString::fromLatin1(c.valor));
        EXPECT_EQ(FatorVencimentoBoleto(c.vencimento), c.fator);
        const QString recusa = RecusaBoleto(b);
        // Both limits are exclusive: zero and exactly one cent are accepted, while 0.001 and 0.005
        // are refused. For those two the table's message is left empty, and the expected one is
        // built here with the value in it, the point changed to a comma.
        const bool abaixoDeUmCentavo = b.valor > Decimal() && b.valor < Decimal::deTexto(u"0.01");
        if (abaixoDeUmCentavo)
            EXPECT_EQ(recusa, QStringLiteral("O boleto do documento 000123-1/1 não foi impresso: o valor ") + QString::fromLatin1(c.valor).replace(u'.', u',') +
                                  QStringLiteral(" é menor que um centavo e não pode ser cobrado pelo banco."));
        else
            EXPECT_EQ(recusa, QString::fromUtf8(c.recusa));
        // a message never shows a blank date
        EXPECT_FALSE(recusa.contains(QStringLiteral("vencimento  "))) << recusa.toStdString();
    }
    // the barcode of a slip without due date carries the factor 0000
    const QString codigo = CodigoBarrasBoleto(1, FatorVencimentoBoleto(QDate()), Decimal(1), QStringLiteral("0500940144816060680935031"));
    // The factor sits after the bank, the currency and the general digit, at positions 6 to 9.
    EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("0000")) << codigo.toStdString();
    // The factor 0 must still take four digits, or the value and the free field would shift and
    // the code would be shorter than 44.
    EXPECT_EQ(codigo.size(), 44);
}

TEST_F(BoletosBancariosTest, OQueOBancoNaoProcessaNaoSaiEOsOutrosSaem)
{
    // Moving both configurations to another bank number leaves bank 1 without any, which is what
    // document D needs below.
    ExecutarComando(QStringLiteral("update boleto set bolcodban = 9001 where bolcodban = 1 and bolcod in (4701, 4704)"));
    // Only A can be printed. B has a value of eleven digits in cents, C a number of twelve digits
    // in the nn position, D a bank with a layout but no configuration, and E a bank without a
    // layout.
    TDataSet ds(LinhasBoletos(QStringLiteral("(date '2027-01-10', 'A-1/1', 100.00, 237, 0, 'X', '123'), "
                                             "(date '2027-01-11', 'B-1/1', 100000000.00, 237, 0, 'X', '123'), "
                                             "(date '2027-01-12', 'C-1/1', 50.00, 237, 0, 'X', '123456789012'), "
                                             "(date '2027-01-13', 'D-1/1', 70.00, 1, 0, 'X', '1'), "
                                             "(date '2027-01-14', 'E-1/1', 80.00, 341, 0, 'X', '1')")));
    ds.abrir();
    // An empty mark column and bank 0 take in the rows of all the banks, marked or not.
    const TResultadoBoletos bradesco = BoletosDasLinhas(ds, QString(), 0, kEmpresaBoleto);
    EXPECT_EQ(bradesco.impressos, 1) << bradesco.avisos.join(u'|').toStdString();
    // One warning for each slip left out, in the order of the rows; the first two name the
    // document, the last two the bank. The size is asserted because the elements are read next.
    ASSERT_EQ(bradesco.avisos.size(), 4);
    EXPECT_TRUE(bradesco.avisos[0].startsWith(QStringLiteral("O boleto do documento B-1/1 não foi impresso")));
    EXPECT_TRUE(bradesco.avisos[1].startsWith(QStringLiteral("O boleto do documento C-1/1 não foi impresso")));
    EXPECT_EQ(bradesco.avisos[2], QStringLiteral("É necessário configurar o Layout Banco do Brasil."));
    EXPECT_EQ(bradesco.avisos[3], QStringLiteral("O banco 341 não possui layout de boleto. Seus boletos não foram impressos."));
}

// Two banks to a spooler that refuses the second job: the first job whole, the second reported;
// to the file, one whole file per bank, the first still there after the second.
TEST_F(BoletosBancariosTest, CadaBancoInteiroOuNada)
{
    TDataSet ds(LinhasBoletos(QStringLiteral("(date '2027-01-10', 'A-1/1', 100.00, 237, 0, 'X', '1'), "
                                             "(date '2027-01-11', 'B-1/1', 200.00, 399, 0, 'X', '1')")));
    ds.abrir();
    QTemporaryDir pasta;
    const QString lp = pasta.filePath(QStringLiteral("lp"));
    QFile script(lp);
    // This script takes the place of the printing program and tells the first job from the second
    // by whether job1 already exists.
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // the first job kept, the second refused by the spooler
    script.write(QStringLiteral("#!/bin/sh\nif [ -e '%1/job1' ]; then cat > /dev/null; echo recusado >&2; exit 1; fi\ncat > '%1/job1'\n")
                     .arg(pasta.path())
                     .toUtf8());
    // Closed before it is run, so that the whole text is on disk, and then made executable for its
    // owner.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The printing program is a global setting; it is kept here and put back right after the call,
    // before the checks.
    const QString anterior = ProgramaImpressao();
    DefinirProgramaImpressao(lp);
    auto &r = RespondedorDialogos::instancia();
    // The answer is queued before printing, since the dialog opens inside the call and would
    // otherwise count as unexpected.
    r.responder(QStringLiteral("OK"));   // the refusal of the second bank's job
    QStringList prompts;
    ImprimirBoletosBancos(ds, {{237, QStringLiteral("BRADESCO")}, {399, QStringLiteral("HSBC")}}, QStringLiteral("matricial"),
                          [&](const QString &m) { prompts << m; }, kEmpresaBoleto);
    DefinirProgramaImpressao(anterior);
    // One prompt for each bank: the second was also announced, though its job was refused.
    EXPECT_EQ(prompts.size(), 2);
    const QByteArray primeiro = LerArquivo(pasta.filePath(QStringLiteral("job1")));
    // The job starts with the preparation sequence and holds a single form feed, so it carries one
    // slip and nothing of the second bank.
    EXPECT_TRUE(primeiro.startsWith(PreparacaoBoletos()));
    EXPECT_EQ(primeiro.count('\f'), 1);
    EXPECT_TRUE(primeiro.contains("100,00"));
    // One dialog text in all: the refusal is reported once, and the job that went through says
    // nothing.
    EXPECT_EQ(r.textos().size(), 1);

    DesktopTeste desktop(QStringLiteral("file"));
    // The same rows again, now to the file port and with no prompt function; the result lists the
    // files written, in the order of the banks.
    const QStringList arquivos = ImprimirBoletosBancos(ds, {{237, QStringLiteral("BRADESCO")}, {399, QStringLiteral("HSBC")}}, PortaArquivo, {},
                                                       kEmpresaBoleto);
    ASSERT_EQ(arquivos.size(), 2);
    // The bank's number in the name keeps the second file from replacing the first.
    EXPECT_TRUE(arquivos[0].endsWith(QStringLiteral("/Boleto_237.txt")));
    EXPECT_TRUE(LerArquivo(arquivos[0]).contains("100,00"));
    EXPECT_TRUE(LerArquivo(arquivos[1]).contains("200,00"));
}

} // namespace
