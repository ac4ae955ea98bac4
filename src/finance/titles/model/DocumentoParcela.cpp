/*
 * Turns one instalment into three inserts and one flat list of values, sent together as a single
 * statement. The document code is drawn from the sequence beforehand because all three rows carry
 * it. Building and sending are separate steps, so a caller can add its own writes before sending.
 */
#include "finance/titles/model/DocumentoParcela.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {
QVariant DataOuNuloDocParc(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); }
} // namespace

QString TComandoDocumentoParcela::texto() const { return EscritasEmEtapas(escritas); }

TComandoDocumentoParcela ComandoDocumentoParcela(const TDocumentoParcela &d, int doccod)
{
    TComandoDocumentoParcela c;
    // The first insert has 25 columns but 24 marks, because the status 'LA' is a literal. A new
    // column needs its mark and its value at the same position.
    c.escritas << QStringLiteral("insert into doc (docempparcod, doccod, doctipo, docsta, docdsta, docfunparcod, docdlan, docdvenc, docv,"
                                 " doctccod, docdesc, docjuros, docdevparcod, docobs, docdvenco, doc_d_competencia, doc_cart_codigo,"
                                 " doc_notafiscal, docnum, doc_conta_id, docdemi, doc_cc_id, docrcaparcod, docparc, docprovisionado)"
                                 " values (:0, :1, :2, 'LA', :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, :19,"
                                 " :20, :21, :22, :23)")
               << QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod) values (:0, :1, 'LA', :2, :3)")
               << QStringLiteral("insert into cde (cdecprpgcprempparcod, cdecprpgcprcod, cdecprpgcod, cdedoccod) values (:0, :1, :2, :3)");
    // The launch time is bound twice, for the status date and the launch date. Portfolio, account,
    // cost centre and representative pass through CodigoOuNulo, while charge type and partner go
    // in as they are, a 0 included.
    c.valores << d.empresa << doccod << d.tipo << d.lancamento << ParceiroUsuarioLogado << d.lancamento << d.vencimento
              << QVariant::fromValue(d.valor) << d.cobranca << QVariant::fromValue(d.desconto) << QVariant::fromValue(d.juros)
              << d.parceiro << d.obs << DataOuNuloDocParc(d.vencimentoOriginal) << DataOuNuloDocParc(d.competencia)
              << CodigoOuNulo(d.carteira) << d.notaFiscal << d.numero << CodigoOuNulo(d.conta)
              << (d.emissao.isValid() ? QVariant(d.emissao) : QVariant()) << CodigoOuNulo(d.centroCusto)
              << CodigoOuNulo(d.representante) << d.parc << d.provisionado;
    c.valores << d.empresa << doccod << d.lancamento << ParceiroUsuarioLogado;
    c.valores << d.empresa << d.titulo << d.parcela << doccod;
    return c;
}

// No transaction is opened here. A number drawn by nextval is not given back on rollback, so gaps
// in the codes are normal.
int GerarDocumentoParcela(const TConexaoServico &conexao, const TDocumentoParcela &d)
{
    const int doccod = ValorInteiro(conexao.valor(QStringLiteral("select nextval('seq_doc')")));
    const TComandoDocumentoParcela c = ComandoDocumentoParcela(d, doccod);
    conexao.executar(c.texto(), c.valores);
    return doccod;
}
