// The Prosoft parties file over a small company: 613 characters a record in CP1252, one
// record per party of the period's sales and purchases, the person and company fields, the
// postal code, birth date, IBGE code and cut name, the customer's delivery data, and a
// failing export that leaves the earlier file whole and opens nothing.
#include "books/listings/FormProSoft.h"
#include "books/listings/TerceirosProsoft.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DesktopTeste.h"
#include "support/LerArquivo.h"
#include "support/RespondedorDialogos.h"
#include "support/ArquivoForaTeste.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>

namespace {

// Checks the fixed-width parties export from the bytes GerarTerceirosProsoft builds, through the
// small field formatters, to the window that writes the file and opens it. The fixture seeds
// parties that are chosen or left out by their invoices, and its tests share the March 2024 period
// and the global EmpresaAtual, set to 9501 and put back to 0 afterwards. The generator's bytes
// also serve as the yardstick for the file the window writes. A separate test, which needs no
// database, calls GravarTerceirosProsoft alone for a target name or folder that gets in the way.
const QDate kInicioProsoft(2024, 3, 1), kFimProsoft(2024, 3, 31);
// Ten characters longer than the 60-wide name field, so the record must hold it cut, ending in
// FONSECAS M.
const QString kNome70 = QStringLiteral("JOAO DA SILVA PEREIRA DE ALBUQUERQUE E CAVALCANTI FONSECAS MARTINS ÇÃO");

class TerceirosProsoftTest : public TesteComBanco {
protected:
    // Parties 9801 and 9802 belong in the March file of company 9501. The other four each miss it
    // for one reason: 9803 by an invoice of 1 April, 9804 by operation type DC, 9805 by an invoice
    // of company 9502 and 9806 by species CF. The purchases of 9801 fall on the first, a middle
    // and the last day of the period and must still give one record. Customer 9802 has delivery
    // data that differ from its registration, so a field taken from the wrong source shows.
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The check of the cut name relies on this length. Reading the source in another encoding
        // would change how many characters the accented letters take.
        ASSERT_EQ(kNome70.size(), 70);
        for (const QString &sql : {
                 QStringLiteral("insert into pais (paiscod, paiscodibge) values (1058, 1058) on conflict (paiscod) do update set "
                                "paiscodibge = excluded.paiscodibge"),
                 QStringLiteral("insert into uf (ufsigla, ufpaiscod) values ('SP', 1058), ('DF', 1058) on conflict (ufsigla) do "
                                "update set ufpaiscod = excluded.ufpaiscod"),
                 QStringLiteral("insert into mun (muncod, mundes, munufsigla, muncodibge) values (9101, 'SAO PAULO TESTE', 'SP', "
                                "'3550308'), (9102, 'BRASILIA TESTE', 'DF', '5300108'), (9103, 'SEM IBGE TESTE', 'SP', null)"),
                 QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod) values "
                                "(9501, 'EMPRESA PROSOFT', '11222333000181', '110042490114', 9101), "
                                "(9502, 'OUTRA EMPRESA', '99888777000166', '', 9101)"),
                 QStringLiteral("insert into emp (empparcod) values (9501), (9502) on conflict do nothing"),
                 // a person (supplier) with a long name, a punctuated postal code and a birth date
                 QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parierg, parmuncod, parrua, parcep, parbai, "
                                "parfone, parfax, paremail, parwww, paranonasc, parmesnasc, pardianasc) values "
                                "(9801, :0, 'JOAO', '12345678909', '123456', 9102, 'SQS 308 BLOCO A', '70.040-902', 'ASA SUL', "
                                "'6133224455', '6133224466', 'joao@exemplo.com', 'www.joao.com', 1980, 5, 3)"),
                 // a company customer: delivery address and registration, collection municipality
                 QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parierg, parmuncod, parrua, parcep, paranonasc) values "
                                "(9802, 'MERCADO BOM PRECO', '22333444000105', '999', 9102, 'RUA DO CADASTRO', '01001-000', 1990)"),
                 QStringLiteral("insert into cli (cliparcod, climuncodent, climuncodcob, cliruaent, clicepent, clibaient, "
                                "clifoneent, clifaxent, cli_ie_ent) values (9802, 9101, 9103, 'RUA DA ENTREGA', '', 'CENTRO', "
                                "'1133334444', '', '110042490114')"),
                 QStringLiteral("insert into par (parcod, pardes, parcnpjcpf, parmuncod) values (9803, 'FORA DO PERIODO', "
                                "'33444555000106', 9101), (9804, 'SO DEVOLUCAO', '44555666000107', 9101), "
                                "(9805, 'DA OUTRA EMPRESA', '55666777000108', 9101), (9806, 'NOTA CUPOM', '66777888000109', 9101)"),
                 QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) values "
                                "(95102, 'VENDA', 'S', 'VE', 'GC', 'NF'), (91102, 'COMPRA', 'E', 'CO', 'C', 'NF'), "
                                "(91202, 'DEVOLUCAO', 'E', 'DC', 'GC', 'NF'), (95405, 'VENDA CUPOM', 'S', 'VE', 'GC', 'CF')"),
                 QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdemi, nfdlan, "
                                "nfcadhorario, nfvc) values "
                                "(93001, 9501, 9801, 1, '1', 91102, 'FT', '2024-03-01', '2024-03-01', '2024-03-01', 0), "
                                "(93002, 9501, 9801, 2, '1', 91102, 'FT', '2024-03-15', '2024-03-15', '2024-03-15', 0), "
                                "(93003, 9501, 9801, 3, '1', 91102, 'FT', '2024-03-31', '2024-03-31', '2024-03-31', 0), "
                                "(93004, 9501, 9802, 4, '1', 95102, 'FT', '2024-03-10', '2024-03-10', '2024-03-10', 0), "
                                "(93005, 9501, 9803, 5, '1', 95102, 'FT', '2024-04-01', '2024-04-01', '2024-04-01', 0), "
                                "(93006, 9501, 9804, 6, '1', 91202, 'FT', '2024-03-10', '2024-03-10', '2024-03-10', 0), "
                                "(93007, 9502, 9805, 7, '1', 95102, 'FT', '2024-03-10', '2024-03-10', '2024-03-10', 0), "
                                "(93008, 9501, 9806, 8, '1', 95405, 'FT', '2024-03-10', '2024-03-10', '2024-03-10', 0)")}) {
            TConsulta q(sql);
            // Only the insert of 9801 has a placeholder, for the long name; the other commands run
            // without parameters, so the binding is conditional.
            if (q.quantidadeParametros() > 0) q.definirParametros(QVariantList{kNome70});
            q.executar();
        }
        EmpresaAtual = 9501;
    }
    void TearDown() override { EmpresaAtual = 0; }

    // Positions count from 1, hence the minus one: campo(linha, 4, 7) is mid(3, 7) and returns
    // characters 4 to 10.
    static QString campo(const QString &linha, int inicio, int largura) { return linha.mid(inicio - 1, largura); }
};

TEST_F(TerceirosProsoftTest, UmRegistroPorParceiroComCamposNasPosicoes)
{
    const QByteArray dados = GerarTerceirosProsoft(9501, kInicioProsoft, kFimProsoft);
    // The last record ends in a line break too, so the split leaves one empty piece at the end,
    // which is taken off before the records are counted.
    QStringList linhas = DecodificarCP1252(dados).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.takeLast(), QString());
    // the person with three invoices once, the customer once; a later invoice, a return, a
    // fiscal coupon and another company's invoice choose no one
    ASSERT_EQ(linhas.size(), 2);
    // This counts bytes, 2 x 615 = 1230 with the line breaks, while the loop below counts decoded
    // characters. Both must hold for the columns to line up.
    EXPECT_EQ(dados.size(), 2 * (613 + 2));   // single-byte: "Ç" and "Ã" are one byte each
    for (const QString &l : linhas) EXPECT_EQ(l.size(), 613);
    // These references, and the pointers in the table below, lead into linhas, so the list must
    // stay unchanged until the checks end.
    const QString &pessoa = linhas.at(0);
    const QString &empresa = linhas.at(1);

    struct Caso {
        const QString *linha;
        int inicio, largura;
        QString esperado;
    };
    // The person has 1 at position 11, an 11-digit number padded to 14, and the registration at
    // both 425 and 475; the company leaves 475 blank. For the customer the delivery data win: an
    // empty delivery postal code becomes 00000-000 and does not fall back on 01001-000, and
    // 110042490114 replaces the registration 999. Municipality 9103 supplies name and state but
    // has no IBGE code, so 0 is written. The last field starts at 604 and is 10 wide, which ends
    // the record at 613.
    const Caso casos[] = {
        {&pessoa, 1, 3, QStringLiteral("TRC")},
        {&pessoa, 4, 7, QString(7, u' ')},
        {&pessoa, 11, 1, QStringLiteral("1")},
        {&pessoa, 12, 14, QStringLiteral("12345678909   ")},
        {&pessoa, 26, 60, kNome70.left(60)},
        {&pessoa, 86, 20, QStringLiteral("JOAO").leftJustified(20)},
        {&pessoa, 116, 60, QStringLiteral("SQS 308 BLOCO A").leftJustified(60)},
        {&pessoa, 206, 9, QStringLiteral("70040-902")},
        {&pessoa, 215, 30, QStringLiteral("ASA SUL").leftJustified(30)},
        {&pessoa, 245, 30, QStringLiteral("BRASILIA TESTE").leftJustified(30)},
        {&pessoa, 275, 2, QStringLiteral("DF")},
        {&pessoa, 277, 8, QStringLiteral("19800503")},
        {&pessoa, 290, 10, QStringLiteral("6133224455")},
        {&pessoa, 305, 10, QStringLiteral("6133224466")},
        {&pessoa, 315, 50, QStringLiteral("joao@exemplo.com").leftJustified(50)},
        {&pessoa, 365, 60, QStringLiteral("www.joao.com").leftJustified(60)},
        {&pessoa, 425, 20, QStringLiteral("123456").leftJustified(20)},
        {&pessoa, 475, 18, QStringLiteral("123456").leftJustified(18)},
        {&pessoa, 508, 1, QStringLiteral("0")},
        {&pessoa, 509, 4, QStringLiteral("1058")},
        {&pessoa, 513, 5, QStringLiteral("1058 ")},
        {&pessoa, 518, 86, QString(86, u' ')},
        {&pessoa, 604, 10, QStringLiteral("5300108").leftJustified(10)},
        // the company customer: delivery street, postal code, registration; collection municipality
        {&empresa, 11, 1, QStringLiteral("0")},
        {&empresa, 116, 60, QStringLiteral("RUA DA ENTREGA").leftJustified(60)},
        {&empresa, 206, 9, QStringLiteral("00000-000")},
        {&empresa, 215, 30, QStringLiteral("CENTRO").leftJustified(30)},
        {&empresa, 245, 30, QStringLiteral("SEM IBGE TESTE").leftJustified(30)},
        {&empresa, 275, 2, QStringLiteral("SP")},
        {&empresa, 277, 8, QString(8, u' ')},   // year without month and day
        {&empresa, 290, 10, QStringLiteral("1133334444")},
        {&empresa, 425, 20, QStringLiteral("110042490114").leftJustified(20)},
        {&empresa, 475, 18, QString(18, u' ')},
        {&empresa, 604, 10, QStringLiteral("0").leftJustified(10)},
    };
    for (const Caso &c : casos) {
        // Shows the start position when a row fails. Some positions, such as 11 and 116, occur for
        // both records, so the expected text tells which one it was.
        SCOPED_TRACE(c.inicio);
        EXPECT_EQ(campo(*c.linha, c.inicio, c.largura), c.esperado);
    }
}

// Calls the formatters directly, which reaches inputs that the two seeded records do not contain.
TEST_F(TerceirosProsoftTest, FormatosDeCampo)
{
    struct CasoCEP {
        const char *cep, *esperado;
    };
    // Non-digits drop out, zeros fill the left up to eight digits and a hyphen goes before the
    // last three: 1001-000 becomes 1001000, then 01001000, then 01001-000. Text without a single
    // digit ends like an empty one.
    for (const CasoCEP &c : {CasoCEP{"70.040-902", "70040-902"}, CasoCEP{"", "00000-000"}, CasoCEP{"abc", "00000-000"},
                             CasoCEP{"1001-000", "01001-000"}, CasoCEP{"01001000", "01001-000"}})
        EXPECT_EQ(CEPProsoft(QString::fromUtf8(c.cep)), QString::fromUtf8(c.esperado)) << c.cep;
    // Month and day are padded to two digits, 5 and 3 giving 0503. A null month or a zero year
    // blanks the whole date instead of writing part of it.
    EXPECT_EQ(NascimentoProsoft(1980, 5, 3), QStringLiteral("19800503"));
    EXPECT_EQ(NascimentoProsoft(1980, 12, 25), QStringLiteral("19801225"));
    EXPECT_EQ(NascimentoProsoft(1980, QVariant(), 3), QString());
    EXPECT_EQ(NascimentoProsoft(0, 5, 3), QString());
    // A missing code is written as a single 0, not as an empty field.
    EXPECT_EQ(CodigoIBGEProsoft(QString()), QStringLiteral("0"));
    EXPECT_EQ(CodigoIBGEProsoft(QStringLiteral("3550308")), QStringLiteral("3550308"));
    // the table adds up to 613 characters with no gap
    EXPECT_NO_THROW(ValidarLeiauteFixo(LeiauteTerceirosProsoft()));
    // The record test measures the same 613, so a changed width in the layout means revising the
    // positions listed there too.
    EXPECT_EQ(LeiauteTerceirosProsoft().tamanhoLinha, 613);
}

// Clicks three times on one window, in an order that matters: a good export first, so that the
// failure has a file to preserve, then a broken query, then an empty period whose result replaces
// the good file.
TEST_F(TerceirosProsoftTest, JanelaGravaArquivoInteiroOuDeixaOAnterior)
{
    // Collects the file addresses the window asks to open, so the openings can be counted.
    DesktopTeste desktop(QStringLiteral("file"));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    TFormProSoft f;
    f.show();
    f.dtpi->setDate(kInicioProsoft);
    f.dtpf->setDate(kFimProsoft);
    const QString arquivo = TFormProSoft::ArquivoTerceiros();
    r.responder(QStringLiteral("OK"));
    f.BtnGerar->click();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Arquivo gerado com sucesso em ") + arquivo);
    ASSERT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(desktop.abertas.at(0).toLocalFile(), arquivo);
    const QByteArray anterior = LerArquivo(arquivo);
    // Equal bytes show that the window passes on the company and the dates unchanged and adds
    // nothing to the generator's output.
    EXPECT_EQ(anterior, GerarTerceirosProsoft(9501, kInicioProsoft, kFimProsoft));

    // a failure midway (the query breaks): the warning, no editor, the earlier file as it was
    ExecutarComando(QStringLiteral("alter table par rename column parwww to parwww_falha"));
    r.responder(QStringLiteral("OK"));
    // With parwww renamed the database rejects the query itself, so it fails even though this
    // one-day period of 2023 holds no invoice. The new period also sharpens the check below: had
    // the export gone through, the file would be empty and differ from anterior.
    f.dtpi->setDate(kInicioProsoft.addYears(-1));
    f.dtpf->setDate(kInicioProsoft.addYears(-1));
    f.BtnGerar->click();
    // The column gets its name back before the checks, because the third export needs the query to
    // work again.
    ExecutarComando(QStringLiteral("alter table par rename column parwww_falha to parwww"));
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Ocorreu erro na geração do arquivo."));
    // Still the one opening from the first export; the failed one must not add another.
    EXPECT_EQ(desktop.abertas.size(), 1);
    EXPECT_EQ(LerArquivo(arquivo), anterior);

    // a period without invoices: an empty file, opened and reported the same way
    r.responder(QStringLiteral("OK"));
    // The dates are still 1 March 2023 from the failed attempt, so this also shows that the same
    // window can export again after an error.
    f.BtnGerar->click();
    EXPECT_EQ(r.ultimoTexto().trimmed(), QStringLiteral("Arquivo gerado com sucesso em ") + arquivo);
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(LerArquivo(arquivo).isEmpty());
    EXPECT_EQ(desktop.abertas.size(), 2);
    EXPECT_EQ(r.naoEsperados(), 0);
}

} // namespace

namespace {

// The export's name a symbolic link to a file outside the folder: the link is replaced, the
// outside file untouched; a folder that cannot be written: refused in words.
TEST(TerceirosProsoftArquivoTest, LinkSimbolicoEPastaSemGravacao)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const TArquivoForaTeste fora;
    const QString nome = pasta.filePath(QStringLiteral("TERCEIROS.TXT"));
    ASSERT_TRUE(fora.ligar(nome));
    // Passes ready bytes, so neither the query nor the layout is involved and only the writing is
    // judged.
    GravarTerceirosProsoft(nome, "REGISTRO\r\n");
    EXPECT_TRUE(TArquivoForaTeste::arquivoProprio(nome));
    EXPECT_EQ(LerArquivo(nome), QByteArray("REGISTRO\r\n"));
    EXPECT_TRUE(fora.intocado());

    const TPastaSemGravacaoTeste travada;
    const QString naTravada = QDir(travada.caminho()).filePath(QStringLiteral("TERCEIROS.TXT"));
    try {
        GravarTerceirosProsoft(naTravada, "REGISTRO\r\n");
        // Reached only when the write raised nothing, so that a missing exception is reported as
        // such.
        ADD_FAILURE() << "written in a folder that cannot be written";
    } catch (const Excecao &e) {
        // The message has to carry the reason that the helper gives for its folder, not just any
        // error text.
        EXPECT_TRUE(e.mensagem().contains(travada.motivo())) << e.mensagem().toStdString();
    }
    // No partial or empty file may stay behind under the final name.
    EXPECT_FALSE(QFile::exists(naTravada));
}

} // namespace
