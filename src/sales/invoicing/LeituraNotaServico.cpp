/*
 * Rebuilds a saved service invoice in memory from four queries run in sequence. The header comes
 * first and decides whether the invoice may be read at all; its services, instalments and
 * referenced invoices are then appended to the same structure. Nothing is written to the database.
 */
#include "sales/invoicing/LeituraNotaServico.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

TNotaServico LerNotaServico(int servcod, int empresa)
{
    // The only query that checks company and status. Those below filter by servcod alone and rely
    // on this one having found a row, so it must stay first.
    const auto s = AbrirConsulta(QStringLiteral("select * from serv where servcod=:0 and servempparcod = :1 and servsta <> 'EX'"), {servcod, empresa});
    if (s->vazia()) throw Excecao(QStringLiteral("Nota de Serviço %1 não encontrada.").arg(servcod));
    TNotaServico n;
    n.servcod = servcod;
    n.empresa = empresa;
    n.cliente = s->inteiro(QStringLiteral("servcliparcod"));
    n.operacao = s->inteiro(QStringLiteral("servopnfcod"));
    n.plano = s->inteiro(QStringLiteral("servplpgcod"));
    n.tipoCobranca = s->inteiro(QStringLiteral("servtccod"));
    n.veiculo = s->inteiro(QStringLiteral("servveicod"));
    n.transportadora = s->inteiro(QStringLiteral("servtranspcod"));
    // Codes are trimmed so that padding stored in the column does not break later comparisons; the
    // free-text notes are kept exactly as stored.
    n.tipoFrete = s->texto(QStringLiteral("servtipofrete")).trimmed();
    n.numero = s->inteiro(QStringLiteral("servnfnum"));
    n.serie = s->texto(QStringLiteral("servnfserie")).trimmed();
    n.emissao = s->data(QStringLiteral("servdtemi"));
    n.lancamento = s->data(QStringLiteral("servdtlanc"));
    n.areaTrabalhada = s->decimal(QStringLiteral("servareatrabalhada"));
    n.horasTrabalhadas = s->decimal(QStringLiteral("servhoratrabalhada"));
    n.centroCusto = s->inteiro(QStringLiteral("serv_cc_id"));
    n.conta = s->inteiro(QStringLiteral("serv_conta_id"));
    n.situacao = s->texto(QStringLiteral("servsta")).trimmed();
    n.observacao = s->texto(QStringLiteral("servobs"));
    // Services come in servicadhorario order, with the service code settling ties. An invoice
    // without services leaves the list empty and raises nothing.
    const auto i = AbrirConsulta(QStringLiteral("select * from servi where serviservcod = :0 order by servicadhorario, serviproservcod"), servcod);
    for (i->primeiro(); !i->eof(); i->proximo()) {
        TItemNotaServico it;
        it.servico = i->inteiro(QStringLiteral("serviproservcod"));
        it.quantidade = i->decimal(QStringLiteral("serviqtde"));
        it.total = i->decimal(QStringLiteral("servivltotal"));
        it.observacao = i->texto(QStringLiteral("serviobs"));
        it.prestador = i->inteiro(QStringLiteral("serviprestcod"));
        // Read from the servi row: it has the same column name as the header's lancamento but is a
        // separate value for each service.
        it.dataPrestacao = i->data(QStringLiteral("servdtlanc"));
        it.area = i->decimal(QStringLiteral("serviarea"));
        it.cnae = i->texto(QStringLiteral("servicnae")).trimmed();
        it.itemLista = i->texto(QStringLiteral("servicoditemlistaserv")).trimmed();
        it.tributacaoMunicipal = i->texto(QStringLiteral("servicodtribmun")).trimmed();
        n.itens << it;
    }
    // servplpgpvcod holds the service invoice's code here. The fields of each instalment are
    // filled by position (number, charge type, value, due date), so reordering the members of
    // TParcelaNotaServico would require the same change here.
    const auto p = AbrirConsulta(QStringLiteral("select * from servplpg where servplpgpvcod = :0 order by servplpgparc"), servcod);
    for (p->primeiro(); !p->eof(); p->proximo())
        n.parcelas << TParcelaNotaServico{p->inteiro(QStringLiteral("servplpgparc")), p->inteiro(QStringLiteral("servplpgtccod")),
                                          p->decimal(QStringLiteral("servplpgv")), p->data(QStringLiteral("servplpgdtvenc"))};
    // The link is stored on the nf side, in nfservcod, so the references are found by searching
    // nf; just their codes are kept, whatever the status of those invoices.
    const auto r = AbrirConsulta(QStringLiteral("select nfcod from nf where nfservcod = :0 order by nfcod"), servcod);
    for (r->primeiro(); !r->eof(); r->proximo()) n.notasReferenciadas << r->inteiro(QStringLiteral("nfcod"));
    return n;
}
