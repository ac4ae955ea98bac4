/*
 * Exercises the helpers around settling titles: splitting a total into instalments, recognising
 * cheque numbers, mapping origin and status codes, and checking and recording cash box activity.
 * The pure functions run over tables of cases with no database. The cheque field, cash box and
 * movement tests use fixtures derived from BaseEfetivacao and go through datasets and SQL. Where a
 * message box is expected, the test clears RespondedorDialogos, sets the answer, makes the call
 * and then reads the last text shown, in that order.
 */
#include "EfetivacaoTeste.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/CalculoParcelas.h"
#include "finance/titles/model/DMCx.h"
#include "finance/titles/model/DMCxmv.h"
#include "finance/titles/model/NumeroCheque.h"
#include "finance/titles/model/OrigemEfetivacao.h"
#include "finance/titles/model/StatusDocumento.h"
#include "framework/core/Excecao.h"
#include "support/RespondedorDialogos.h"

using namespace efetivacao_teste;

namespace {

// Takes day, month, year, the reverse of QDate's order, and fixes the time at midnight so due
// dates compare equal as whole QDateTime values.
QDateTime Dia(int dia, int mes, int ano) { return QDateTime(QDate(ano, mes, dia), QTime(0, 0)); }

TEST(CalculoParcelasTest, ValoresEVencimentos)
{
    struct Caso {
        int quantidade;
        bool mensal;
        int intervalo;
        const char *total;
        QDateTime primeiro;
        QStringList valores;
        QList<QDateTime> vencimentos;
    };
    // Shares are cut to cents and the first instalment takes what is left: 100 / 3 gives 33.33,
    // three of those make 99.99, so the first becomes 33.34. With 0.01 over two, the second share
    // is 0. Monthly dates keep the first due date's day where the month has it, so 31 Jan gives 29
    // Feb and then 31 Mar, not 29 Mar. Otherwise the interval is counted in days: 31 Jan 2024 plus
    // 30 is 1 Mar. A quantity of 0 yields an empty list.
    const QList<Caso> casos{
        {3, true, 0, "100", Dia(31, 1, 2024), {"33.34", "33.33", "33.33"}, {Dia(31, 1, 2024), Dia(29, 2, 2024), Dia(31, 3, 2024)}},
        {2, false, 0, "0.01", Dia(1, 6, 2024), {"0.01", "0"}, {Dia(1, 6, 2024), Dia(1, 6, 2024)}},
        {3, false, 10, "10", Dia(5, 1, 2024), {"3.34", "3.33", "3.33"}, {Dia(5, 1, 2024), Dia(15, 1, 2024), Dia(25, 1, 2024)}},
        {3, true, 0, "90", Dia(15, 11, 2024), {"30", "30", "30"}, {Dia(15, 11, 2024), Dia(15, 12, 2024), Dia(15, 1, 2025)}},
        {2, false, 30, "50", Dia(31, 1, 2024), {"25", "25"}, {Dia(31, 1, 2024), Dia(1, 3, 2024)}},
        {4, true, 0, "4", Dia(30, 11, 2023), {"1", "1", "1", "1"}, {Dia(30, 11, 2023), Dia(30, 12, 2023), Dia(30, 1, 2024), Dia(29, 2, 2024)}},
        {0, true, 0, "100", Dia(1, 1, 2024), {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.quantidade).arg(QString::fromLatin1(c.total)).toStdString());
        const std::vector<TParcelaInfo> parcelas = CalcularParcelas(c.quantidade, c.mensal, c.intervalo, D(c.total), c.primeiro);
        // Must be fatal, because the loop below uses the result's size to index the expected
        // lists.
        ASSERT_EQ(int(parcelas.size()), c.valores.size());
        for (int i = 0; i < int(parcelas.size()); ++i) {
            EXPECT_EQ(parcelas[i].Numero, i + 1);
            EXPECT_EQ(parcelas[i].Valor, Decimal::deTexto(c.valores[i])) << parcelas[i].Valor.paraTexto().toStdString();
            EXPECT_EQ(parcelas[i].Vencimento, c.vencimentos[i]) << parcelas[i].Vencimento.toString().toStdString();
        }
    }
}

TEST(NumeroChequeTest, SeisDigitosOuLinhaCMC7)
{
    struct Caso {
        const char *texto;
        TAnaliseNumeroCheque::Tipo tipo;
    };
    // Six digits are not enough, since all zeros is refused. In the seventh case "<" stands at
    // both 1 and 10, so the text counts as a CMC-7 line, but the "x" inside the first block makes
    // it an invalid one.
    const Caso casos[] = {
        {"012345", TAnaliseNumeroCheque::Valido},
        {"000000", TAnaliseNumeroCheque::Invalido},
        {"12345", TAnaliseNumeroCheque::Invalido},
        {"1234567", TAnaliseNumeroCheque::Invalido},
        {"12a456", TAnaliseNumeroCheque::Invalido},
        {"<34100012<0180015065>100000012345:", TAnaliseNumeroCheque::LinhaCMC7},
        {"<341000x2<0180015065>100000012345:", TAnaliseNumeroCheque::LinhaCMC7Invalida},
        // "<" at 1 but "x" at 10: no CMC-7 line, and no six digits either
        {"<34100012x0180015065>100000012345:", TAnaliseNumeroCheque::Invalido},
    };
    for (const Caso &c : casos) EXPECT_EQ(AnalisarNumeroCheque(QString::fromLatin1(c.texto)).tipo, c.tipo) << c.texto;
}

class NumeroChequeGradeTest : public BaseEfetivacao {};

TEST_F(NumeroChequeGradeTest, LinhaPreencheBancoAgenciaEContaENumeroInvalidoELimpo)
{
    // One row of typed nulls gives the validator real fields to fill without touching a table. The
    // 34 characters of numero hold exactly one full CMC-7 line.
    TDataSet ds(QStringLiteral("select cast(null as varchar(34)) as numero, cast(null as integer) as banco,"
                               " cast(null as varchar(10)) as agencia, cast(null as varchar(15)) as conta"));
    ds.abrir();
    ds.editar();
    TCampo &numero = ds.campo(QStringLiteral("numero"));
    auto validar = [&](const QString &texto, int tipoCobranca) {
        numero.definirTexto(texto);
        // NumeroChequeDigitado is shared state outside the dataset, so it is kept in step with the
        // field before each validation and cleared at the end of the test.
        NumeroChequeDigitado = texto;
        ValidarNumeroCheque(numero, tipoCobranca, ds.campo(QStringLiteral("banco")), ds.campo(QStringLiteral("agencia")),
                            ds.campo(QStringLiteral("conta")));
    };
    // The first block supplies bank 341 and agency 0001. The number 001506 is digits 4 to 9 of the
    // second block, 0180015065. The account comes from the third block, with leading zeros dropped
    // and its last digit set apart: 123-4.
    validar(QStringLiteral("<34100012<0180015065>100000012345:"), TcCheque);
    EXPECT_EQ(ds.campo(QStringLiteral("banco")).inteiro(), 341);
    EXPECT_EQ(ds.campo(QStringLiteral("agencia")).texto(), QStringLiteral("0001"));
    EXPECT_EQ(ds.campo(QStringLiteral("conta")).texto(), QStringLiteral("123-4"));
    EXPECT_EQ(numero.texto(), QStringLiteral("001506"));

    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // An invalid number both empties the field and aborts, after showing the message.
    EXPECT_THROW(validar(QStringLiteral("000000"), TcCheque), Abortar);
    EXPECT_TRUE(numero.nulo());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(MensagemNumeroChequeInvalido));

    EXPECT_NO_THROW(validar(QStringLiteral("12"), TcDinheiro)) << "only cheques are checked";
    EXPECT_EQ(numero.texto(), QStringLiteral("12"));
    NumeroChequeDigitado.clear();
}

TEST(OrigemEfetivacaoTest, SiglasEStatus)
{
    // Codes match in any letter case. An unknown code also returns OrigemNotaFiscal, so only the
    // flag tells "XX" from "NF".
    const std::tuple<const char *, bool, TOrigemEfetivacao> origens[] = {
        {"NF", true, OrigemNotaFiscal}, {"se", true, OrigemServico}, {"Ct", true, OrigemCTe}, {"XX", false, OrigemNotaFiscal}};
    for (const auto &[sigla, achou, origem] : origens) {
        // Starts as the opposite of the expected flag, so the check fails if the function leaves
        // it unwritten.
        bool encontrado = !achou;
        EXPECT_EQ(OrigemEfetivacaoPorSigla(encontrado, QString::fromLatin1(sigla)), origem) << sigla;
        EXPECT_EQ(encontrado, achou) << sigla;
    }
    const std::tuple<const char *, bool, bool> status[] = {
        {"BA", true, false}, {"AN", true, true}, {"CS", true, true}, {"LA", false, false}, {"EX", false, false}, {"RN", false, false}};
    for (const auto &[s, baixado, antecipado] : status) {
        EXPECT_EQ(StatusDocBaixado(QString::fromLatin1(s)), baixado) << s;
        EXPECT_EQ(StatusDocAntecipadoOuCustodia(QString::fromLatin1(s)), antecipado) << s;
    }
    // The comparison is exact, spaces included. The list names the same three codes that the table
    // above expects to be settled.
    EXPECT_EQ(SQLStatusDocBaixados(), QStringLiteral(" ('AN','BA','CS')  "));
}

class CaixaTest : public BaseEfetivacao {};

TEST_F(CaixaTest, FechamentoPorEmpresaOuDeTodasAsEmpresas)
{
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes) values (31, 4001, 'LOJA'), (32, 4001, 'OUTRA')"));
    // Box 32 belongs to company 4001, but its closing is stored under 9999. VerificarCaixaFechado
    // does not count that closing, while CaixaAbertoNaData does.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (4001, 31, '2024-03-10 18:00'),"
                                   " (9999, 32, '2024-03-10 18:00')"));
    // A closing at 18:00 covers its whole day: 23:59 is still closed, and midnight of the 11th is
    // the first open moment.
    const QDateTime noite(QDate(2024, 3, 10), QTime(23, 59));
    const QDateTime seguinte(QDate(2024, 3, 11), QTime(0, 0));
    EXPECT_THROW(VerificarCaixaFechado(31, noite), TExcecaoCaixaFechado);
    EXPECT_FALSE(TDMCx::CaixaAbertoNaData(31, noite));
    EXPECT_NO_THROW(VerificarCaixaFechado(31, seguinte));
    EXPECT_TRUE(TDMCx::CaixaAbertoNaData(31, seguinte));
    // closed only under another company
    EXPECT_NO_THROW(VerificarCaixaFechado(32, noite));
    EXPECT_FALSE(TDMCx::CaixaAbertoNaData(32, noite));
    // cash box 0
    EXPECT_FALSE(TDMCx::CaixaAbertoNaData(0, seguinte));
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // Unlike VerificarCaixaFechado, this reports the refusal through a dialog and a false result,
    // not an exception.
    EXPECT_FALSE(TDMCx::ValidarDataCaixa(0, Empresa, seguinte));
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(
        QStringLiteral("Data de Lançamento não permitida. Caixa fechado para a Data : 11/03/2024")));

    TDMCx dm;
    dm.Abrir(31);
    EXPECT_EQ(dm.Q.campo(QStringLiteral("cxdes")).texto(), QStringLiteral("LOJA"));
}

TEST_F(CaixaTest, CadaGravacaoDoMovimentoRegistraSeuHistorico)
{
    TDMCxmv dm;
    dm.AbrirMovimento(0);
    dm.Incluir();
    for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"cxmvempparcod", Empresa}, {"cxmvtipo", QStringLiteral("C")}, {"cxmvsta", QStringLiteral("B")}, {"cxmvcxcod", CaixaLoja},
             {"cxmvv", V(D("12.50"))}, {"cxmvobs", QStringLiteral("SUPRIMENTO")}})
        dm.Q.campo(QLatin1String(campo)).definirValor(valor);
    ASSERT_TRUE(dm.Gravar());
    const int codigo = dm.Q.campo(QStringLiteral("cxmvcod")).inteiro();
    ASSERT_GT(codigo, 0);
    // The second save changes only the status. It must end the first history row and add a new one
    // that still carries the note and the employee.
    dm.Editar();
    dm.Q.campo(QStringLiteral("cxmvsta")).definirValor(QStringLiteral("X"));
    ASSERT_TRUE(dm.Gravar());
    // If both rows start at the same instant, "nulls last" still puts the row without an end date
    // second, which the checks below rely on.
    auto h = AbrirConsulta(QStringLiteral("select cxmvscxmvsta, cxmvsdhf is null as aberta, cxmvsobs, cxmvsparcod from cxmvs"
                                          " where cxmvscxmvcod = :0 order by cxmvsdhi, cxmvsdhf nulls last"),
                           codigo);
    ASSERT_EQ(h->quantidadeLinhas(), 2);
    EXPECT_EQ(h->texto(QStringLiteral("cxmvscxmvsta")), QStringLiteral("B"));
    EXPECT_FALSE(h->logico(QStringLiteral("aberta")));
    h->proximo();
    EXPECT_EQ(h->texto(QStringLiteral("cxmvscxmvsta")), QStringLiteral("X"));
    EXPECT_TRUE(h->logico(QStringLiteral("aberta")));
    EXPECT_EQ(h->texto(QStringLiteral("cxmvsobs")), QStringLiteral("SUPRIMENTO"));
    EXPECT_EQ(h->inteiro(QStringLiteral("cxmvsparcod")), Funcionario);
    // The test never sets cxmvfunparcod, so saving must have filled it. A null there would make
    // the whole concatenation null and fail the comparison.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cxmvobs || ' ' || cxmvfunparcod from cxmv where cxmvcod = :0"), codigo)),
              QStringLiteral("SUPRIMENTO 4020"));
}

} // namespace
