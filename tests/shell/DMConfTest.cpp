/*
 * Checks the company settings module against a real database, from the column list down to the
 * typed values. The tests change rows with ExecutarComando, then load a company through
 * TDMConf::CarregarEmpresa, and read the result from the datasets that the load filled. That order
 * matters, because QueryConf keeps the values of its last load and does not see later updates. The
 * remaining tests exercise the static helpers of TDMConf and the database's own rules: a unique
 * collection step, the percentage bounds and the interest function f_calc_juros_total.
 */
#include "BaseLogin.h"

#include "framework/core/Excecao.h"
#include "shell/DMConf.h"

#include <QMap>

namespace {

class DMConfTest : public BaseLogin {};

TEST_F(DMConfTest, ColunasDoProgramaSaoAsDaTabela)
{
    // every accessor names a column of conf with the kind it reads, and no column is left out
    QMap<QString, QString> tipos;
    // The catalogue columns are cast to text because information_schema exposes them through its
    // own domain types. Without a row for table conf the map stays empty and the size check at the
    // end fails.
    auto q = AbrirConsulta(QStringLiteral("select column_name::text, data_type::text from information_schema.columns "
                                          "where table_schema = 'public' and table_name = 'conf'"));
    for (q->primeiro(); !q->eof(); q->proximo()) tipos.insert(q->valor(0).toString(), q->valor(1).toString());
    // The keys are the kind names used in ZV_COLUNAS_CONF, turned into strings by the macro below.
    // A kind that is not listed here yields an empty list from value(), so its columns fail
    // instead of passing unchecked; a new kind needs an entry.
    const QMap<QString, QStringList> aceitos{
        {QStringLiteral("Flag"), {QStringLiteral("character")}},
        {QStringLiteral("Codigo"), {QStringLiteral("character")}},
        {QStringLiteral("Texto"), {QStringLiteral("text"), QStringLiteral("character varying")}},
        {QStringLiteral("Senha"), {QStringLiteral("text")}},
        {QStringLiteral("Inteiro"), {QStringLiteral("integer")}},
        {QStringLiteral("Valor"), {QStringLiteral("numeric")}},
        {QStringLiteral("Data"), {QStringLiteral("date")}},
        {QStringLiteral("Hora"), {QStringLiteral("time without time zone")}},
    };
    QStringList doPrograma;
// Expanded once per entry of ZV_COLUNAS_CONF. The # operator turns both arguments into text, so
// the accessor's own name is what gets looked up in the database.
#define ZV_VERIFICAR(tipo, coluna)                                                                              \
    doPrograma << QStringLiteral(#coluna);                                                                      \
    EXPECT_TRUE(tipos.contains(QStringLiteral(#coluna))) << #coluna;                                           \
    EXPECT_TRUE(aceitos.value(QStringLiteral(#tipo)).contains(tipos.value(QStringLiteral(#coluna))))            \
        << #coluna << " is " << tipos.value(QStringLiteral(#coluna)).toStdString();
    // This expansion proves that the accessors exist as columns; the loop after it proves the
    // reverse, that no column of the table lacks an accessor. Both directions are needed to catch
    // a column added on one side alone.
    ZV_COLUNAS_CONF(ZV_VERIFICAR)
#undef ZV_VERIFICAR
    for (auto it = tipos.cbegin(); it != tipos.cend(); ++it) EXPECT_TRUE(doPrograma.contains(it.key())) << it.key().toStdString();
    // QStringList equality also compares the order, so colunas() must follow the order of the
    // macro list.
    EXPECT_EQ(doPrograma, TQueryConf::colunas());
    // A floor on the count, so that an empty or badly truncated list cannot satisfy the
    // comparisons above by having nothing to compare.
    EXPECT_GE(doPrograma.size(), 200);
}

TEST_F(DMConfTest, LeituraTipadaUmaVezPorCarga)
{
    // The row must be changed before CarregarEmpresa, since the values are taken at load time.
    // Each kind of accessor gets a value that differs from its empty one, so a column that was not
    // read would show.
    ExecutarComando(QStringLiteral("update conf set conf_usa_nfe = 'S', conf_tx_juros = 1.25, confdpc = '2024-03-05',"
                                   " conf_ini_expediente = '08:30', confclipz = 'M', confsif = 'SIF 123',"
                                   " conf_regua_email_senha = 'smtp-segredo' where confempparcod = 11"));
    TDMConf dm;
    dm.CarregarEmpresa(11);
    // A reference to the member, not a copy: the assertion after the later update therefore tests
    // the loaded object itself.
    const TQueryConf &c = dm.QueryConf;
    EXPECT_TRUE(c.possuiRegistro());
    EXPECT_EQ(c.confempparcod(), 11);
    EXPECT_TRUE(c.conf_usa_nfe());
    EXPECT_FALSE(c.confportaria());
    // This value, like conftipometa and confrelease below, is not written by the update above. It
    // comes from the row as the test database was prepared, so a change there must be followed
    // here.
    EXPECT_EQ(c.conflayoutrom(), 3);
    EXPECT_EQ(c.conf_tx_juros(), Decimal::deTexto(u"1.25"));
    EXPECT_EQ(c.confdpc(), QDate(2024, 3, 5));
    EXPECT_EQ(c.conf_ini_expediente(), QTime(8, 30));
    EXPECT_EQ(c.conf_fim_expediente(), QTime(0, 0)) << "no time set";
    EXPECT_EQ(c.confclipz(), QStringLiteral("M"));
    EXPECT_EQ(c.confsif(), QStringLiteral("SIF 123"));
    EXPECT_EQ(c.conftipometa(), QStringLiteral("EMPRESA_VENDEDOR"));
    EXPECT_EQ(c.confrelease(), 13414);

    // the peer's password is there for its client, masked everywhere else
    EXPECT_EQ(c.conf_regua_email_senha().revelar(), QStringLiteral("smtp-segredo"));
    // The mask is as long as the password: "smtp-segredo" has 12 characters and gives 12
    // asterisks.
    EXPECT_EQ(c.conf_regua_email_senha().mascarada(), QStringLiteral("************"));
    EXPECT_EQ(c.textoExibicao(QStringLiteral("conf_regua_email_senha")), QStringLiteral("************"));
    EXPECT_EQ(c.textoExibicao(QStringLiteral("confsif")), QStringLiteral("SIF 123"));

    // read once: a change made afterwards is seen at the next load only
    ExecutarComando(QStringLiteral("update conf set conf_usa_nfe = 'N' where confempparcod = 11"));
    EXPECT_TRUE(c.conf_usa_nfe());
    dm.CarregarEmpresa(11);
    EXPECT_FALSE(dm.QueryConf.conf_usa_nfe());
}

TEST_F(DMConfTest, EmpresaSemRegistroLeValoresVazios)
{
    ExecutarComando(QStringLiteral("delete from conf where confempparcod = 12"));
    TDMConf dm;
    // Loading a company without a row is not an error. The company number is still recorded, and
    // the accessors answer with the empty value of their kind: false, 0, an empty text, a zero
    // decimal or the empty date.
    dm.CarregarEmpresa(12);
    EXPECT_FALSE(dm.QueryConf.possuiRegistro());
    EXPECT_EQ(dm.empresa(), 12);
    EXPECT_FALSE(dm.QueryConf.conf_usa_nfe());
    EXPECT_EQ(dm.QueryConf.conflayoutrom(), 0);
    EXPECT_EQ(dm.QueryConf.confsif(), QString());
    EXPECT_EQ(dm.QueryConf.conf_tx_juros(), Decimal());
    EXPECT_TRUE(EhDataVazia(dm.QueryConf.confdpc()));
    EXPECT_TRUE(dm.QueryConf.conf_regua_email_senha().vazia());
}

TEST_F(DMConfTest, TabelasAuxiliaresDaEmpresa)
{
    // A row for company 12 stands beside the one for 11, so that the count of 1 below proves the
    // filter by company.
    ExecutarComando(QStringLiteral("insert into pdv.pdv (pdvdes, pdvlojacod, pdvusu, pdvpass) values ('CAIXA 1', 11, 'pdv', 'pdv-senha'), ('CAIXA 9', 12, 'pdv', 'x')"));
    // The pair of company 11 and -5 days has to exist here, because the last assertion inserts it
    // again and expects the database to refuse it.
    ExecutarComando(QStringLiteral("insert into confreguacob (confreguacob_empparcod, confreguacob_dias, confreguacob_mensagem) values (11, -5, 'Lembrete'), (12, 3, 'Atraso')"));
    // ZEBRA goes in first, so finding EPSON in the first row shows sorting by name and not
    // insertion order. Printers have no company column here, hence both rows are expected.
    ExecutarComando(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ZEBRA', 'lp1'), ('EPSON', 'lp0')"));
    TDMConf dm;
    dm.CarregarEmpresa(11);
    ASSERT_EQ(dm.QueryPDVi.quantidadeLinhas(), 1);
    EXPECT_EQ(dm.QueryPDVi.texto(QStringLiteral("pdvdes")), QStringLiteral("CAIXA 1"));
    // The mask depends on the column name: pdvpass gives nine asterisks for the nine characters of
    // "pdv-senha", while pdvusu comes back readable.
    EXPECT_EQ(TDMConf::TextoExibicao(dm.QueryPDVi, QStringLiteral("pdvpass")), QStringLiteral("*********"));
    EXPECT_EQ(TDMConf::TextoExibicao(dm.QueryPDVi, QStringLiteral("pdvusu")), QStringLiteral("pdv"));
    ASSERT_EQ(dm.QueryConfReguaCob.quantidadeLinhas(), 1);
    EXPECT_EQ(dm.QueryConfReguaCob.inteiro(QStringLiteral("confreguacob_dias")), -5);
    ASSERT_EQ(dm.QImpressora.quantidadeLinhas(), 2);
    EXPECT_EQ(dm.QImpressora.texto(QStringLiteral("impr_nome")), QStringLiteral("EPSON")) << "by name";
    EXPECT_TRUE(dm.QueryPDV.vazia());
    EXPECT_EQ(TDMConf::PerguntaExclusaoImpressora(QStringLiteral("ZEBRA")), QStringLiteral("Deseja realmente excluir esta impressora ZEBRA ?"));
    // one collection step per number of days
    EXPECT_THROW(ExecutarComando(QStringLiteral("insert into confreguacob (confreguacob_empparcod, confreguacob_dias) values (11, -5)")), ErroBanco);
}

TEST_F(DMConfTest, PercentualDeFaturamentoParaCPFEntreZeroECem)
{
    // A null mensagem marks a value that must be accepted; otherwise it holds the exact text of
    // the refusal.
    struct Caso {
        const char *valor;
        const char *mensagem;
    };
    // The bounds are inclusive: 0 and 100 pass, and the nearest values outside them at two
    // decimals, -0.01 and 100.01, are refused with different messages.
    const Caso casos[] = {{"0", nullptr},
                          {"100", nullptr},
                          {"-0.01", "O valor de: percentual de limite de faturamento para CPF deve ser maior que 0,00"},
                          {"100.01", "O valor de: percentual de limite de faturamento para CPF deve ser menor que 100,00"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        const Decimal v = Decimal::deTexto(QString::fromLatin1(c.valor));
        if (!c.mensagem) {
            EXPECT_NO_THROW(TDMConf::ValidarPercentualFaturamentoCPF(v));
            continue;
        }
        // A try block is used instead of EXPECT_THROW because the message has to be compared as
        // well; ADD_FAILURE is reached when nothing was thrown.
        try {
            TDMConf::ValidarPercentualFaturamentoCPF(v);
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), QString::fromUtf8(c.mensagem));
        }
    }
    // the database keeps the same bounds
    EXPECT_THROW(ExecutarComando(QStringLiteral("update conf set conf_perc_fat_cpf = 101 where confempparcod = 11")), ErroBanco);
}

TEST_F(DMConfTest, LivroPadraoDoNovoClienteEhOMenorComSeuEstado)
{
    // Book 7 is listed before book 4, so the expected 4 cannot come from taking the first row of
    // this insert. The conflict clause lets the test run even if these codes are already present.
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf) values (7, 'SP', 'SP'), (4, 'MG', 'MG') on conflict do nothing"));
    const LivroClientePadrao l = TDMConf::LivroPadraoNovoCliente();
    EXPECT_EQ(l.lpcod, 4);
    EXPECT_EQ(l.lpuf, QStringLiteral("MG"));
    EXPECT_EQ(TDMConf::UfDoLivro(7), QStringLiteral("SP"));
}

TEST_F(DMConfTest, JurosDoTituloPelasTaxasDaEmpresa)
{
    // Rates are set for company 11 alone; company 12 serves below as the case that yields no
    // interest.
    ExecutarComando(QStringLiteral("update conf set conf_tx_juros = 3, conf_mora = 2 where confempparcod = 11"));
    struct Caso {
        const char *nome;
        int empresa;
        const char *vencimento;
        const char *pagamento;
        const char *tipo;
        const char *esperado;
    };
    // Worked through: 3% of 1000 is 30 a month, so 1 a day and 10 for ten days; the single 2% adds
    // 20, giving 30.00. Type "J" returns the interest alone and "M" the amount plus interest,
    // 1030.00. Paying on or before the due date adds nothing, not even the 2%.
    const Caso casos[] = {
        // 1000 x 3% / 30 x 10 days + 2% once
        {"dez dias de atraso", 11, "2024-05-01", "2024-05-11", "J", "30.00"},
        {"valor com juros", 11, "2024-05-01", "2024-05-11", "M", "1030.00"},
        {"pago no vencimento", 11, "2024-05-01", "2024-05-01", "J", "0.00"},
        {"pago antes", 11, "2024-05-01", "2024-04-20", "M", "1000.00"},
        {"empresa sem taxas", 12, "2024-05-01", "2024-05-11", "J", "0.00"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The values are bound by position, in the order company, due date, amount, type, payment
        // date, which differs from the field order of Caso. The casts give the text parameters the
        // types the function expects.
        const Decimal v = ValorDecimal(SelecionarValor(
            QStringLiteral("select f_calc_juros_total(:0,cast(:1 as timestamp),cast(:2 as numeric),:3,cast(:4 as timestamp)) "),
            {c.empresa, QString::fromLatin1(c.vencimento), 1000, QString::fromLatin1(c.tipo), QString::fromLatin1(c.pagamento)}));
        EXPECT_EQ(v, Decimal::deTexto(QString::fromLatin1(c.esperado))) << v.paraTexto().toStdString();
    }
    // without a payment date: as of today
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_juros_total(11, current_date + 5, 500, 'J')"))), Decimal());
}

} // namespace
