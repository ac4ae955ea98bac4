// The codes the loadings and transports write: an unknown or inactive driver, a supplier that
// is not a carrier, an unknown vehicle or a party that is not a checker are refused with the
// inexistent-code message before anything is written, in every service that writes them;
// valid codes pass.
#include "logistics/NotasCarregamentoTeste.h"

#include "framework/core/Excecao.h"
#include "logistics/loadings/AdmCarregamento.h"
#include "logistics/loadings/CodigosLogistica.h"
#include "logistics/loadings/ControleTransporteNF.h"
#include "logistics/loadings/GravacaoCarregamento.h"
#include "logistics/loadings/VolumesPedido.h"

#include <functional>

namespace {

// Each service that writes logistics codes is wrapped in a small function that builds an action
// from the codes to try; mensagemDe runs the action and turns its refusal into text, and Estado
// condenses the stored data into one text to compare. All cases work on the same two invoices and
// order 3. The refused cases must come first, since they are compared with a state taken once, and
// the valid codes at the end change it.
class CodigosLogisticaTest : public NotasCarregamentoTeste {
protected:
    void SetUp() override
    {
        NotasCarregamentoTeste::SetUp();
        CodigosLogistica();
        for (int n = 1; n <= 2; ++n) Nota(n, ClienteA, 100 + n);
        // Order 3 is made without an invoice here; the transport and assembly actions use it, the
        // other two use the invoices.
        Pedido(3);
    }
    // An empty result means that the action was accepted. Only Excecao is turned into text; any
    // other exception goes on to the test framework and fails the test.
    static QString mensagemDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
    // What the services write, to see that a refusal leaves everything as it was.
    static QString Estado()
    {
        // Invoices read as code:driver:carrier:vehicle:loading, followed by the number of loadings
        // and by order 3 as carrier:loading, "0:0" when it has neither. The coalesce calls are
        // needed because one null would make the whole piece null, and string_agg would silently
        // skip that invoice.
        return ValorTexto(SelecionarValor(QStringLiteral(
                   "select string_agg(nfcod || ':' || coalesce(nfmotcod, 0) || ':' || coalesce(nftranspcod, 0) || ':' || coalesce(nfveicod, 0)"
                   " || ':' || coalesce(nfpvcarcod, 0), ' ' order by nfcod) from nf"))) +
               QLatin1Char('|') + ValorTexto(SelecionarValor(QStringLiteral("select count(*) from car"))) + QLatin1Char('|') +
               ValorTexto(SelecionarValor(QStringLiteral("select coalesce(pvtranspparcod, 0) || ':' || coalesce(pvcarcod, 0) from pv where pvcod = 3")));
    }
};

TEST_F(CodigosLogisticaTest, CodigoInvalidoRecusadoSemGravarNada)
{
    const QList<int> notas{Codigo(1), Codigo(2)};
    // Returns an action instead of running it, so that it can sit in the table of cases; the inner
    // lambda copies the codes and the invoice list. A 0 stands for a code not given and is not
    // refused: adm(0, 35099, 0) complains about the driver, not about the carrier.
    const auto adm = [&](int transportadora, int motorista, int veiculo) {
        return [=] {
            TAplicacaoAdmCarreg a;
            a.empresa = Empresa1;
            a.notas = notas;
            a.transportadora = transportadora;
            a.motorista = motorista;
            a.veiculo = veiculo;
            AplicarAdmCarreg(a);
        };
    };
    const auto controle = [&](int motorista) { return [=] { AlterarMotoristaNotas(notas, motorista, Empresa1, Usuario); }; };
    const auto transporte = [](int transportadora) {
        return [=] {
            TPedidoTransporte p;
            p.pvcod = 3;
            p.pvempparcod = Empresa1;
            p.transportadora = transportadora;
            GravarTransportePedidos({p});
        };
    };
    // The vehicle is a valid one in every call, so a refusal has to come from the driver, the
    // carrier or the checker. The origin lets the same data go through both ways of making a
    // loading.
    const auto montagem = [](TOrigemCarregamento origem, int motorista, int transportadora, int conferente) {
        return [=] {
            TDadosCarregamento d;
            d.origem = origem;
            d.empresa = Empresa1;
            d.usuario = Usuario;
            d.veiculo = Veiculo;
            d.motorista = motorista;
            d.transportadora = transportadora;
            d.conferente = conferente;
            d.pedidos = {3};
            TGravacaoCarregamento().gravar(d);
        };
    };
    // The texts differ by the name of the field, so comparing them also shows which code was
    // refused.
    const QString motorista = MensagemCodigoInexistente(QStringLiteral("Motorista"));
    const QString transportadora = MensagemCodigoInexistente(QStringLiteral("Transportadora"));
    const QString veiculo = MensagemCodigoInexistente(QStringLiteral("Veículo"));
    const QString conferente = MensagemCodigoInexistente(QStringLiteral("Conferente"));
    struct Caso {
        const char *nome;
        std::function<void()> acao;
        QString mensagem;
    };
    // Each row holds exactly one bad code, the others being valid or 0, so the expected message
    // has a single possible cause. The bad ones are unknown, inactive or a party of the wrong
    // kind, such as client A as driver.
    const std::vector<Caso> casos{
        {"administração: motorista desconhecido", adm(0, 35099, 0), motorista},
        {"administração: motorista inativo", adm(0, MotoristaInativo, 0), motorista},
        {"administração: fornecedor que não é transportadora", adm(FornecedorRevenda, 0, 0), transportadora},
        {"administração: transportadora inativa", adm(TranspInativa, 0, 0), transportadora},
        {"administração: veículo desconhecido", adm(0, 0, 35099), veiculo},
        {"controle de transporte: motorista desconhecido", controle(35099), motorista},
        {"controle de transporte: motorista inativo", controle(MotoristaInativo), motorista},
        {"controle de transporte: cliente como motorista", controle(ClienteA), motorista},
        {"transporte: fornecedor que não é transportadora", transporte(FornecedorRevenda), transportadora},
        {"transporte: cliente como transportadora", transporte(ClienteA), transportadora},
        {"montagem: motorista inativo", montagem(TOrigemCarregamento::Montagem, MotoristaInativo, 0, 0), motorista},
        {"montagem: fornecedor que não é transportadora", montagem(TOrigemCarregamento::Montagem, Motorista, FornecedorRevenda, 0), transportadora},
        {"montagem: cliente como conferente", montagem(TOrigemCarregamento::Montagem, Motorista, 0, ClienteA), conferente},
        {"por pedido: cliente como conferente", montagem(TOrigemCarregamento::PorPedido, Motorista, 0, ClienteA), conferente},
        {"por pedido: motorista desconhecido", montagem(TOrigemCarregamento::PorPedido, 35099, 0, 0), motorista},
    };
    // Taken once, before the first case.
    const QString antes = Estado();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(mensagemDe(c.acao), c.mensagem);
        // Compared after each case, so the trace names the one that wrote something.
        EXPECT_EQ(Estado(), antes);
    }

    // valid codes pass
    EXPECT_EQ(mensagemDe(adm(TranspAtiva, Motorista, Veiculo)), QString());
    // Both invoices of the list must take all three codes.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nftranspcod = :0 and nfmotcod = :1 and nfveicod = :2"),
                     QVariantList{TranspAtiva, Motorista, Veiculo}),
              2);
    EXPECT_EQ(mensagemDe(controle(35041)), QString());
    EXPECT_EQ(mensagemDe(transporte(TranspAtiva)), QString());
    EXPECT_EQ(mensagemDe(montagem(TOrigemCarregamento::Montagem, Motorista, TranspAtiva, Conferente)), QString());
    // The only assembly with valid codes makes one loading, and none of the refused ones left
    // another with these codes.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from car where cartranspparcod = :0 and carconferenteparcod = :1"),
                     QVariantList{TranspAtiva, Conferente}),
              1);
}

} // namespace
