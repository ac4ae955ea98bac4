/*
 * Answers whether an order may go ahead by its payment term, credit, boleto values, buyer document
 * and commission setup. The term checks return a bool and append their reasoning to the shared
 * MotivosValidacaoPrazo, while the boleto and CPF checks throw with the message to show.
 * ValidarPrazoMaximoCredito tests the system limit first and then hands over to
 * ValidarPrazoPagamento for the customer's limit. Most settings come from the conf row of
 * EmpresaAtual, so the session's company must be set beforehand.
 */
#include "sales/orders/RegrasPrazoCredito.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/text/TratamentoTexto.h"

namespace {

const QString kFimLinha = QStringLiteral("\r\n");

void AnotarMotivo(const QString &linha)
{
    // Appends and never clears, so lines of an earlier validation stay until the caller empties
    // the text.
    MotivosValidacaoPrazo += linha + kFimLinha;
}

int PrazoMaximoCliente(int cliente)
{
    const int maximo = ValorInteiro(SelecionarValor(QStringLiteral("select clipz from cli where cliparcod = :0"), cliente));
    // Reading the limit also writes a reason line; call this once per validation or the line is
    // repeated.
    AnotarMotivo(QStringLiteral("Prazo máximo do cliente: ") + QString::number(maximo));
    return maximo;
}

QString MoedaRegra(const Decimal &v)
{
    return FormatarNumero(QStringLiteral("#,##0.00"), v);
}

} // namespace

Decimal CreditoDisponivel(int parceiro, int rca)
{
    // The function is called from a select on cli or rca, so a party without a row there yields no
    // row and no credit. With a rep given, the rep's own limit is used and parceiro is ignored.
    if (rca <= 0)
        return ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_clilimdisp(:0, cliparcod) from cli where cliparcod = :1"), {EmpresaAtual, parceiro}));
    return ValorDecimal(SelecionarValor(QStringLiteral("select f_calc_clilimdisp(:0, rcaparcod) from rca where rcaparcod = :1"), {EmpresaAtual, rca}));
}

int PrazoMedioPlano(int plano)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select pp_pz_medio from pp where ppcod = :0"), plano));
}

bool ValidarCreditoPrazo(int plano, int cliente, int rca)
{
    // A cash plan passes without looking at the credit, even when that is negative.
    if (PrazoMedioPlano(plano) <= 0) return true;
    return CreditoDisponivel(cliente, rca) > Decimal(0);
}

bool ValidarPrazoMaximoCredito(int plano, int cliente)
{
    const int prazo = PrazoMedioPlano(plano);
    const int maximo = ValorInteiro(SelecionarValor(QStringLiteral("select confchlimcredpzmaior from conf where confempparcod = :0"), EmpresaAtual));
    // An equal term still passes this stage: with a maximum of 30, a plan of 30 days goes on to
    // the customer's limit and one of 31 stops here with three reason lines.
    if (maximo >= prazo) return ValidarPrazoPagamento(plano, cliente);
    AnotarMotivo(QStringLiteral("Prazo médio maior que o prazo máximo do Sistema "));
    AnotarMotivo(QStringLiteral("Prazo médio(Plano de Pagamento): ") + QString::number(prazo));
    AnotarMotivo(QStringLiteral("Prazo Max. P/Credito(Parametros): ") + QString::number(maximo));
    return false;
}

bool ValidarPrazoPagamento(int plano, int cliente)
{
    const QString tipo = ValorTexto(SelecionarValor(QStringLiteral("select confclipz from conf where confempparcod = :0"), EmpresaAtual));
    // Any setting other than 'X' compares the plan's own average term. Only 'X' looks for a
    // special term agreed with the customer in clipp. Reason lines are written on success too, so
    // the returned bool, not the presence of text, tells the outcome.
    if (tipo != QLatin1String("X")) {
        AnotarMotivo(QStringLiteral("Tipo de prazo(parametros): por prazo médio"));
        const int maximo = PrazoMaximoCliente(cliente);
        return PrazoMedioPlano(plano) <= maximo;
    }
    AnotarMotivo(QStringLiteral("Tipo de prazo(parametros): por prazo máximo"));
    int prazo = 0;
    if (ExisteRegistro(QStringLiteral("select clippppcod from clipp where clippcliparcod = :0 and clippppcod = :1"), {cliente, plano})) {
        AnotarMotivo(QStringLiteral("Cliente utilizando plano de pagamento especial."));
        // The customer's special term replaces the plan's even when it is longer: 45 in clipp
        // against 30 in pp is tested as 45.
        prazo = ValorInteiro(SelecionarValor(QStringLiteral("select clipp_pp_pz_medio from clipp where clippppcod = :0 and clippcliparcod = :1"), {plano, cliente}));
        AnotarMotivo(QStringLiteral("Prazo médio do plano de pagamento especial: ") + QString::number(prazo));
    } else {
        prazo = PrazoMedioPlano(plano);
        AnotarMotivo(QStringLiteral("Prazo médio do plano de pagamento: ") + QString::number(prazo));
    }
    const int maximo = PrazoMaximoCliente(cliente);
    if (maximo < prazo) AnotarMotivo(QStringLiteral("Prazo médio do plano maior que o prazo máximo do cliente."));
    return maximo >= prazo;
}

bool ValidarValorMinimoBoleto(bool geraReceber, int cobranca, int cliente, const Decimal &atendido, const Decimal &total, int plano)
{
    if (!geraReceber) return true;
    if (ValorTexto(SelecionarValor(QStringLiteral("select tctdoc from tc where tccod = :0"), cobranca)) != QLatin1String("BO")) return true;
    // At least one instalment, which also keeps the division below from dividing by zero.
    const int parcelas = std::max(1, QuantidadeParcelasPlano(plano));
    const Decimal parcela = (total / Decimal(parcelas)).arredondado(2);
    const QVariant linha = SelecionarValor(QStringLiteral("select coalesce(cli_valorminbol, 0), coalesce(clidespbol, 0) from cli where cliparcod = :0"), cliente);
    const QVariantList campos = linha.toList();
    const Decimal minimo = campos.isEmpty() ? Decimal() : ValorDecimal(campos.value(0));
    const Decimal despesa = campos.isEmpty() ? Decimal() : ValorDecimal(campos.value(1));
    // A total of 100,00 in 3 instalments gives 33,33, refused with a minimum of 50,00. A customer
    // without a row has minimum and charge 0.
    if (parcela < minimo)
        throw Excecao(QStringLiteral("As parcelas deste pedido estão abaixo do valor mínimo para boleto!\r\nNúmero de Parcelas:") + QString::number(parcelas)
                      + kFimLinha + QStringLiteral("Valor das Parcelas: ") + MoedaRegra(parcela) + kFimLinha
                      + QStringLiteral("Valor Mínimo para Boleto: ") + MoedaRegra(minimo));
    // With nothing served yet there is no value to weigh against the charges, so only the
    // instalment minimum applies.
    if (atendido <= Decimal(0)) return true;
    // The charge counts once per instalment: 3 x 2,50 needs at least 7,50 served, and exactly 7,50
    // passes.
    if (atendido < Decimal(parcelas) * despesa)
        throw Excecao(QStringLiteral("O valor atendido neste pedido é insuficiente para pagamento boleto."));
    return true;
}

bool ValidarFaturamentoCPF(const QString &statusOperacao, int parceiro, int empresa, const Decimal &valor)
{
    if (statusOperacao != QLatin1String("GC") && statusOperacao != QLatin1String("C")) return true;
    // a CNPJ (more than eleven digits, punctuated or not) is not checked
    const QString documento = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), parceiro));
    // Only the digit count decides, so a blank or short document is treated as a CPF.
    if (ApenasNumeros(documento).length() > 11) return true;
    const Decimal limite = ValorDecimal(SelecionarValor(QStringLiteral("select conf_perc_fat_cpf from conf where confempparcod = :0"), empresa));
    // A limit of 0 or less turns the check off, and the share is then not calculated.
    if (limite <= Decimal(0)) return true;
    // the value goes as a parameter, never written into the statement
    const Decimal percentual = ValorDecimal(SelecionarValor(QStringLiteral("select f_perc_fatcpf(:0, cast(:1 as numeric))"), {empresa, QVariant::fromValue(valor)}));
    if (limite >= percentual) return true;
    throw ErroFaturamentoCPF(QStringLiteral("Pedido não aceito! Este pedido totalizaria : ") + MoedaRegra(percentual) + QStringLiteral("% de Faturamento para CPF")
                             + kFimLinha + QStringLiteral("O LIMITE ATUAL É DE : ") + MoedaRegra(limite) + QStringLiteral("%"));
}

bool OperacaoVendeCPF(const QString &documento, int operacao)
{
    if (ApenasNumeros(documento).length() > 11) return true;
    // An operation with no eol row for the current company does not read 'S', so it is refused for
    // a CPF.
    return ValorTexto(SelecionarValor(QStringLiteral("select eol_vende_cpf from eol where eolempparcod = :0 and eolopnfcod = :1"), {EmpresaAtual, operacao})) == QLatin1String("S");
}

bool ComissaoCobrancaConfigurada(int rca, int cobranca)
{
    // Other commission types do not depend on the charge type and pass without a crtc row.
    if (ValorTexto(SelecionarValor(QStringLiteral("select rca_tipo_comissao from rca where rcaparcod = :0"), rca)) != QLatin1String("C")) return true;
    return ExisteRegistro(QStringLiteral("select crtcperccom from rca join crtc on rcaparcod = :0 and crtccrcod = rcacrcod join tc on tccod = :1 and crtctccod = tccod and crtcempparcod = :2"),
                          {rca, cobranca, EmpresaAtual});
}
