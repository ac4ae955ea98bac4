#include "pricing/FPECusto.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "pricing/RegrasFPELidas.h"

namespace {
bool Sim(const QVariant &v) { return ValorTexto(v) == QLatin1String("S"); }
} // namespace

TFPECusto::TFPECusto(int produto, int fornecedor) : Produto(produto)
{
    if (produto <= 0 || fornecedor <= 0) return;
    if (TRegrasFPELidas::Aplicar(*this, produto, fornecedor)) return;
    const QVariantList conf = SelecionarValor(QStringLiteral(
        "select confusafretecustoentr, confusaipicustoentr, confusastcustoentr, confusaoutrasdespcustoentr, "
        "confusaoutrasdespforncustoentr from conf where confempparcod = :0"), EmpresaAtual).toList();
    UsaFreteNF = conf.size() > 0 && Sim(conf[0]);
    UsaIPINF = conf.size() > 1 && Sim(conf[1]);
    UsaSTNF = conf.size() > 2 && Sim(conf[2]);
    UsaOutrasDespesasNF = conf.size() > 3 && Sim(conf[3]);
    UsaOutrasDespesasFornecedorNF = conf.size() > 4 && Sim(conf[4]);

    const QVariantList fpe = SelecionarValor(QStringLiteral(
        "select fpeforparcod, fpefrete, fpeipi, fpest, fpeoutrasdesp, fpeoutrasdespforn, fpefretetipovalor, "
        "fpeipitipovalor, fpesttipovalor, fpeoutrasdesptipovalor, fpeoutrasdespforntipovalor from fpe "
        "where fpeforparcod = :0 and fpeempparcod = :1 and fpeprocod = :2"),
        {fornecedor, EmpresaAtual, produto}).toList();
    if (fpe.size() < 11 || ValorInteiro(fpe[0]) <= 0) return;
    TRegraFPE *regras[] = {&RegraFrete, &RegraIPI, &RegraST, &RegraOutrasDespesas, &RegraOutrasDespesasFornecedor};
    for (int i = 0; i < 5; ++i) {
        regras[i]->valor = ValorDecimal(fpe[1 + i]);
        regras[i]->tipo = ValorTexto(fpe[6 + i]).trimmed();
    }
}

Decimal TFPECusto::porUnidade(bool usaNF, const Decimal &valorNF, const TRegraFPE &regra) const
{
    if (usaNF) return valorNF / unidades();
    if (regra.tipo == QLatin1String("P")) return ValorItem / unidades() * regra.valor / Decimal(100);
    return regra.valor;
}

Decimal TFPECusto::FreteUnitario() const { return porUnidade(UsaFreteNF, ValorFrete, RegraFrete); }
Decimal TFPECusto::IPIUnitario() const { return porUnidade(UsaIPINF, ValorIPI, RegraIPI); }
Decimal TFPECusto::STUnitario() const { return porUnidade(UsaSTNF, ValorST, RegraST); }

Decimal TFPECusto::OutrasDespesasUnitario() const
{
    if (UsaOutrasDespesasNF)
        return ValorOutrasDespesas / unidades() + ValorDespesasNaoRateadas / unidades() + ValorSeguro / unidades();
    return porUnidade(false, {}, RegraOutrasDespesas);
}

Decimal TFPECusto::OutrasDespesasFornecedorUnitario() const
{
    return porUnidade(UsaOutrasDespesasFornecedorNF, ValorOutrasDespesasFornecedor, RegraOutrasDespesasFornecedor);
}

Decimal TFPECusto::ComponenteUnitario(int indice) const { return Componentes.at(size_t(indice)) / unidades(); }
