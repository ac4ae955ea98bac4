/*
 * Loads the open instalments of a sale's invoice into the settlement page, settles the marked ones
 * and works out the amounts shown. Loading has to come first: settling refuses a page that is not
 * loaded, has nothing marked or comes without a cash register.
 */
#include "counter/varejo/EfetivacaoVarejo.h"

#include "finance/titles/model/ServicoEfetivacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/RetornoBematech.h"

bool CarregarEfetivacaoVarejo(TDesdobramentoEfetivacao &pagina, int notaFiscal, int empresa)
{
    if (notaFiscal <= 0) return false;
    TDocumentoMarcado nota;
    nota.tipo = QStringLiteral("NF");
    nota.empresa = empresa;
    nota.codigo = notaFiscal;
    nota.numero = ValorInteiro(SelecionarValor(QStringLiteral("select nfnum from nf where nfcod = :0"), notaFiscal));
    pagina.DataPagamento = DataHoraServidor();
    pagina.Carregar(OrigemNotaFiscal, {nota});
    // nothing marked: the cashier marks what is paid now
    return !pagina.Parcelas.Q.vazio();
}

void EfetivarParcelasVarejo(TDesdobramentoEfetivacao &pagina, int caixa, const TConfVarejo &conf, IImpressoraFiscal &impressora)
{
    if (!pagina.Carregado() || pagina.QuantidadeMarcadas() == 0) throw ErroPVVarejo(QStringLiteral("Selecione pelo menos uma parcela."));
    if (caixa <= 0) throw ErroPVVarejo(QStringLiteral("Informe o Caixa para Efetivação"), QStringLiteral("caixa"));
    // A document row still being typed is posted first, so that the service reads it along with
    // the others.
    if (pagina.Documentos.ativo() && pagina.Documentos.editando()) pagina.Documentos.gravar();
    TServicoEfetivacaoComContas servico(OrigemNotaFiscal);
    // a sale outside any loading
    if (pagina.QuantidadeDocumentos() == 0)
        servico.EfetivarConformeCobranca(caixa, 0, pagina.FonteParcelas());
    else
        servico.EfetivarComDocumentos(caixa, 0, pagina.FonteParcelas(), pagina.FonteDocumentos());
    // A refusal of the service is thrown before this point, so the drawer is not opened for a
    // settlement that failed.
    if (conf.gaveta && !GavetaAberta(impressora)) AcionarGaveta(impressora);
}

Decimal ValorAtendidoVarejo(const TDesdobramentoEfetivacao &pagina)
{
    Decimal total;
    const TDataSet &p = pagina.Parcelas.Q;
    if (!p.ativo()) return total;
    const TCampo &valor = p.campo(QStringLiteral("cprpgv"));
    // The loaded instalments are summed by position, marked or not, and a page that was not loaded
    // gives 0.
    for (int i = 0; i < p.quantidadeRegistros(); ++i) total += ValorDecimal(p.valorNaPosicao(i, valor));
    return total;
}

Decimal TrocoVarejo(const Decimal &pago, const Decimal &atendido) { return pago - atendido; }
