// The goods entry on the demo data, as a newcomer types it: the purchase with order, the first
// supplier by his CNPJ, the demo's approved order in his list, the first product he delivers by
// its code, an instalment, and every posting check passing.
#include "EstradaTeste.h"

#include "framework/db/Consulta.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/ProdutoEntrada.h"

#include <QDate>

namespace {

class EntradaDemonstracaoTest : public EstradaTeste {};

TEST_F(EntradaDemonstracaoTest, CompraComPedidoDoPrimeiroFornecedor)
{
    const int fornecedor = Contar(QStringLiteral("select min(forparcod) from forn"));
    const QString cnpj = Texto(QStringLiteral("select parcnpjcpf from par where parcod = :0"), fornecedor);
    TLancamentoEntrada l(Empresa, UsuarioDemo);
    QStringList perguntas;
    // Any question is recorded and answered with no; the list must still be empty once the item
    // has been added.
    l.Perguntar = [&perguntas](const QString &t) {
        perguntas << t;
        return false;
    };
    l.Novo();
    // The operation comes before the order search, because the order field's state and the status
    // passed to that search are read from it.
    l.AplicarOperacao(1910);
    EXPECT_TRUE(l.PedidoHabilitado());
    const auto parceiro = l.LocalizarParceiroCNPJ(cnpj);
    ASSERT_TRUE(parceiro.has_value());
    l.DefinirParceiro(parceiro->Codigo);

    // the order list of the window's provider holds the demo order
    TContextoConsultaEntrada c;
    c.Empresa = Empresa;
    c.Parceiro = fornecedor;
    c.StatusOperacao = l.Operacao.status;
    const TSQLConsultaEntrada lista = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Pedido, 2, c);
    TConsulta q(lista.SQL);
    // Parameters bind by position: the search text comes first, then those the query builder
    // returned with its SQL.
    q.definirParametros(QVariantList{QStringLiteral("%")} + lista.Parametros);
    q.abrir();
    // Fatal, because the order code is read from the current row just below.
    ASSERT_EQ(q.quantidadeLinhas(), 1);
    const int pedido = q.inteiro(QStringLiteral("codigo"));
    l.DefinirPedido(pedido);

    // the order's first product by its code
    const int produto = Contar(QStringLiteral("select min(pciprocod) from pci where pcipccod = :0"), pedido);
    const ProdutoEncontrado achado = LocalizarProdutoEntrada(QString::number(produto), BuscaProduto::Codigo, Empresa, fornecedor, l.tipoOperacao());
    ASSERT_EQ(achado.produto, produto);
    // Reads the packaging the search settled on, so the description, unit and multiplier in the
    // panel belong to the same packaging code.
    const TEmbalagemEntrada emb = LerEmbalagemEntrada(produto, achado.embalagem, Empresa, fornecedor, l.tipoOperacao());
    TPainelItemEntrada p;
    p.Produto = QString::number(produto);
    p.Embalagem = QString::number(achado.embalagem);
    p.EmbalagemDes = emb.Descricao;
    p.UN = emb.UN;
    p.Qtde = QStringLiteral("10");
    p.Mult = emb.Multiplicador.paraTextoBR(4, false);
    // The amount for the whole line, not for one unit: 10 units for 100, matching the header's
    // product total. The ICMS agrees as well: base 100 at 18 % gives 18.
    p.Valor = QStringLiteral("100");
    p.BCICMS = QStringLiteral("100");
    p.AliqICMS = QStringLiteral("18");
    p.VLICMS = QStringLiteral("18");
    p.CST = QStringLiteral("000");
    p.CFOP = QStringLiteral("1102");
    l.IncluirItemPedido(p);
    EXPECT_TRUE(perguntas.isEmpty()) << perguntas.join(QLatin1Char('|')).toStdString();

    // Builds the value from text as a Decimal, so no binary floating-point rounding enters the
    // header totals.
    const auto h = [&l](const char *campo, const char *v) { l.QueryNF.campo(QLatin1String(campo)).definirValor(QVariant::fromValue(Decimal::deTexto(QString::fromLatin1(v)))); };
    h("nfvlpro", "100");
    h("nfbcicms", "100");
    h("nfvlicms", "18");
    // Runs after the three header values are set, as the invoice total is worked out from what the
    // header holds at this moment.
    l.CalcularTotalNota();
    l.QueryNF.campo(QStringLiteral("nfnum")).definirValor(4711);
    l.QueryNF.campo(QStringLiteral("nfserie")).definirValor(QStringLiteral("1"));
    l.Modelo = QStringLiteral("01 - Formulário");
    // A single instalment of 100,00 covers the whole invoice, due 28 days from today so the date
    // never lies in the past.
    TParcelaDigitada parcela{QStringLiteral("1"), QString::number(PrimeiraCobranca()), QString(), QStringLiteral("100,00"),
                             QDate::currentDate().addDays(28).toString(QStringLiteral("dd/MM/yyyy"))};
    QString caixa;
    // Validation comes before the instalment is stored; on refusal the test stops here and shows
    // the text left in caixa.
    ASSERT_TRUE(l.ValidarParcela(parcela, caixa)) << caixa.toStdString();
    l.GravarParcela(parcela);
    // An empty result means nothing was refused; otherwise it carries the message printed on
    // failure.
    const auto recusa = l.ConferirPostagem();
    EXPECT_FALSE(recusa.has_value()) << (recusa ? recusa->Mensagem.toStdString() : std::string());
    EXPECT_EQ(l.QueryNF.campo(QStringLiteral("nfsta")).texto(), QStringLiteral("NA"));
}

} // namespace
