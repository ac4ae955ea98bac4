/*
 * Loads, checks and stores a payable title with its instalments and apportionment.
 * CarregarTituloPagar fills a TTituloPagar, the small functions generate, renumber and check
 * instalments, and TGravacaoTituloPagar does the rest. Validar only reads, and refuses or asks;
 * Gravar writes header, instalments, apportionment and, unless the title is pending, one document
 * per instalment in a single transaction. Gravar does not call Validar, so the caller has to do so
 * first. Status "P" marks a pending title and "A" an authorised one.
 */
#include "finance/titles/payables/TituloPagar.h"

#include "finance/titles/model/CalculoParcelas.h"
#include "finance/titles/model/CodigosTitulo.h"
#include "finance/titles/model/DocumentoParcela.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "registers/parties/people/SequenciasEmpresa.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <algorithm>

namespace {

// Wraps the Decimal itself in the QVariant, so amounts are bound to the statements without passing
// through a double.
QVariant ValorTitPag(const Decimal &d) { return QVariant::fromValue(d); }
// Amounts are compared as texts rounded to two places: 99.999 and 100 both round to 100.00 and
// count as equal, while 99.99 does not.
QString CentavosTitPag(const Decimal &d) { return d.arredondado(2).paraTextoBR(2, false); }

// The label is decoded as UTF-8 because some callers pass accented names such as "Série".
void ExigirCampoTitPag(bool preenchido, const char *rotulo)
{
    if (!preenchido) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(QString::fromUtf8(rotulo)));
}

} // namespace

// Joins a setting of the company with two privileges of the user. Any value but "S", a blank one
// included, means that the company does not use authorisation, and then the functions below ignore
// both privileges.
TAutorizacaoContaPagar LerAutorizacaoContaPagar(int empresa)
{
    TAutorizacaoContaPagar a;
    a.usaAutorizacao = ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), empresa))
                           .trimmed() == QLatin1String("S");
    a.podeLancarPendente = ModeloPrivAcaoUsuario::PermitirLancarContasAPagarPendente();
    a.podeAutorizar = ModeloPrivAcaoUsuario::PermitirAutorizarContasAPagarPendente();
    return a;
}

// This pair converts between a choice number and the stored letter. Only 1 and "P" mean pending;
// everything else falls on the other side, so -1 gives "A" and an empty text gives 0.
QString SituacaoContaPagarParaTexto(int situacao) { return situacao == 1 ? QStringLiteral("P") : QStringLiteral("A"); }
int TextoParaSituacaoContaPagar(const QString &texto) { return texto.trimmed() == QLatin1String("P") ? 1 : 0; }

// An empty result means the user may enter a new title. The refusal needs all three conditions:
// the company uses authorisation and the user holds neither privilege.
QString RecusaNovaContaPagar(const TAutorizacaoContaPagar &a)
{
    return a.usaAutorizacao && !a.podeLancarPendente && !a.podeAutorizar ? MensagemSemAutorizacaoContaPagar : QString();
}

// A user who may enter pending titles starts on "P", even when also allowed to authorise. One who
// may only authorise starts on "A", which Gravar accepts from that user.
QString SituacaoInicialContaPagar(const TAutorizacaoContaPagar &a)
{
    return a.usaAutorizacao && a.podeLancarPendente ? QStringLiteral("P") : QStringLiteral("A");
}

// CalcularParcelas decides numbers, due dates and amounts; this adds the issue date as competence
// and the same charge type to each. The calculation works with date and time, so the first due
// date goes in at midnight and only the date is taken back. The original due date stays unset, and
// Gravar then stores the due date in its place.
QList<TParcelaPagar> GerarParcelasPagar(int quantidade, const Decimal &total, const QDate &primeiroVencimento, int intervalo, bool mesmoDia,
                                        int cobranca, const QDate &emissao)
{
    QList<TParcelaPagar> parcelas;
    for (const auto &p : CalcularParcelas(quantidade, mesmoDia, intervalo, total, QDateTime(primeiroVencimento, QTime(0, 0)))) {
        TParcelaPagar t;
        t.numero = p.Numero;
        t.vencimento = p.Vencimento.date();
        t.competencia = emissao;
        t.valor = p.Valor;
        t.cobranca = cobranca;
        parcelas << t;
    }
    return parcelas;
}

Decimal PercentualRateioPagar(const Decimal &valor, const Decimal &total) { return PercentualDoTotal(valor, total); }

// Puts the instalments in due date order and numbers them from 1 without gaps, as Validar
// requires. The sort is stable: with 1 due 10 May, 2 due 10 April and 3 due 10 May, the April one
// becomes 1 and the two of May become 2 and 3 in their old order. Gravar stores by number, so a
// renumbered list overwrites the stored rows under the new numbers.
void RenumerarParcelasPagar(QList<TParcelaPagar> &parcelas)
{
    std::stable_sort(parcelas.begin(), parcelas.end(), [](const auto &a, const auto &b) { return a.vencimento < b.vencimento; });
    for (int i = 0; i < parcelas.size(); ++i) parcelas[i].numero = i + 1;
}

// Wrong data throws; false means only that the user declined a due date in the past. A due date
// equal to today passes without a question.
bool ValidarParcelaPagar(const TParcelaPagar &p, const QDate &hoje, const PerguntaContaPagar &pergunta)
{
    if (p.numero <= 0) throw Excecao(QStringLiteral("Informe o número da parcela."));
    if (p.valor <= Decimal(0)) throw Excecao(QStringLiteral("O valor da parcela deve ser maior que zero."));
    if (p.cobranca <= 0) throw Excecao(QStringLiteral("Informe o tipo de cobrança da parcela."));
    // This has to come before the comparison with today: an invalid QDate sorts before any valid
    // one and would raise the question about a past date instead of this message.
    if (!p.competencia.isValid() || !p.vencimento.isValid()) throw Excecao(QStringLiteral("A data está incorreta."));
    if (p.vencimento < hoje && !pergunta(QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?")))
        return false;
    return true;
}

// Reads header, instalments and apportionment through the same connection object. A title that
// does not exist throws, so the caller never receives an empty one.
TTituloPagar CarregarTituloPagar(int empresa, int codigo, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    const auto q = conexao.abrir(QStringLiteral("select * from cpr where cprempparcod = :0 and cprcod = :1"), QVariantList{empresa, codigo});
    if (q->vazia()) throw Excecao(QStringLiteral("Título %1 não encontrado.").arg(codigo));
    TTituloPagar t;
    t.empresa = empresa;
    t.codigo = codigo;
    t.tipo = q->texto(QStringLiteral("cprtipo")).trimmed();
    t.parceiro = q->inteiro(QStringLiteral("cprparcod"));
    t.documento = q->inteiro(QStringLiteral("cprdocnum"));
    t.serie = q->texto(QStringLiteral("cprdocserie"));
    t.notaFiscal = q->texto(QStringLiteral("cpr_notafiscal"));
    t.obs = q->texto(QStringLiteral("cprobs"));
    t.emissao = q->dataHora(QStringLiteral("cprdemi"));
    t.lancamento = q->dataHora(QStringLiteral("cprdlan"));
    t.total = q->decimal(QStringLiteral("cprvt"));
    t.conta = q->inteiro(QStringLiteral("cpr_conta_id"));
    t.centroCusto = q->inteiro(QStringLiteral("cpr_cc_id"));
    t.carteira = q->inteiro(QStringLiteral("cpr_cart_codigo"));
    t.representante = q->inteiro(QStringLiteral("cprrcaparcod"));
    t.notaOrigem = q->inteiro(QStringLiteral("cprnfcod"));
    t.cteOrigem = q->inteiro(QStringLiteral("cprctecod"));
    // Any stored status but "P" is read as "A", so the rest of the code deals with these two
    // values only.
    t.situacao = q->texto(QStringLiteral("cprsta")).trimmed() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("A");
    t.provisionado = q->texto(QStringLiteral("cprprovisionado")).trimmed() == QLatin1String("S");
    // Instalments in status D or X are not loaded, which can leave gaps. If number 2 was
    // cancelled, the title loads with 1 and 3, and Validar refuses it until RenumerarParcelasPagar
    // closes the gap.
    const auto p = conexao.abrir(QStringLiteral("select cprpgcod, cprpgdvenc, cprpgdvenco, cprpg_d_competencia, cprpgv, cprpgtccod, cprpgsta from cprpg"
                                                " where cprpgcprempparcod = :0 and cprpgcprcod = :1 and cprpgsta not in ('D','X') order by cprpgcod"),
                                 QVariantList{empresa, codigo});
    for (p->primeiro(); !p->eof(); p->proximo()) {
        TParcelaPagar pp;
        pp.numero = p->inteiro(QStringLiteral("cprpgcod"));
        pp.vencimento = p->data(QStringLiteral("cprpgdvenc"));
        // Null dates are left unset rather than filled in here; Gravar replaces a missing original
        // due date with the due date and a missing competence with the issue date.
        if (!p->nulo(QStringLiteral("cprpgdvenco"))) pp.vencimentoOriginal = p->data(QStringLiteral("cprpgdvenco"));
        if (!p->nulo(QStringLiteral("cprpg_d_competencia"))) pp.competencia = p->data(QStringLiteral("cprpg_d_competencia"));
        pp.valor = p->decimal(QStringLiteral("cprpgv"));
        pp.cobranca = p->inteiro(QStringLiteral("cprpgtccod"));
        pp.status = p->texto(QStringLiteral("cprpgsta")).trimmed();
        t.parcelas << pp;
    }
    const auto r = conexao.abrir(QStringLiteral("select rc_cc_id, rc_vl, rc_perc, rc_obs from rateio_conta where rc_cprempparcod = :0 and rc_cprcod = :1"
                                                " order by rc_id"),
                                 QVariantList{empresa, codigo});
    // The row is built by position, so the order of these values must follow the order of the
    // members of TRateioPagar: cost centre, value, percentage, note.
    for (r->primeiro(); !r->eof(); r->proximo())
        t.rateio << TRateioPagar{r->inteiro(QStringLiteral("rc_cc_id")), r->decimal(QStringLiteral("rc_vl")), r->decimal(QStringLiteral("rc_perc")),
                                 r->texto(QStringLiteral("rc_obs"))};
    return t;
}

TGravacaoTituloPagar::TGravacaoTituloPagar(TBancoDados *banco) : m_conexao(banco) {}

// A broken rule throws with the message for the user; false means that the user declined to enter
// a title that looks like an existing one. Nothing is written either way.
bool TGravacaoTituloPagar::Validar(const TTituloPagar &titulo, const PerguntaContaPagar &pergunta) const
{
    if (titulo.total <= Decimal(0)) throw Excecao(QStringLiteral("Valor deve ser maior que zero."));
    // Only the days are compared, so an issue time later on the entry day passes. The rule is
    // skipped while either date is missing; a missing issue date is refused further down.
    if (titulo.emissao.isValid() && titulo.lancamento.isValid() && titulo.emissao.date() > titulo.lancamento.date())
        throw Excecao(QStringLiteral("A data de emissão não pode ser posterior à data atual."));
    if (titulo.parcelas.isEmpty()) throw Excecao(QStringLiteral("Uma conta deve ter ao menos uma parcela."));
    Decimal soma;
    for (const auto &p : titulo.parcelas) soma += p.valor;
    // Three instalments of 33.33 add up to 99.99 and are refused against a total of 100.00; with
    // the last one at 33.34 they pass.
    if (CentavosTitPag(soma) != CentavosTitPag(titulo.total))
        throw Excecao(QStringLiteral("Valor total da conta não confere com o valor total das parcelas."));
    // The position in the list counts as well as the number: instalments 1 and 2 listed as 2, 1
    // are refused just like 1, 3.
    for (int i = 0; i < titulo.parcelas.size(); ++i)
        if (titulo.parcelas[i].numero != i + 1)
            throw Excecao(QStringLiteral("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de parcelas.\r\n"
                                         "Elas devem começar com 1 e ir aumentando de uma em uma."));
    // The value in the first row tells whether the apportionment was made by amount. With zero
    // there this check is skipped, and percentages, if given, are held to 100 below.
    if (!titulo.rateio.isEmpty() && titulo.rateio.first().valor > Decimal(0)) {
        Decimal valores;
        for (const auto &r : titulo.rateio) valores += r.valor;
        if (CentavosTitPag(valores) != CentavosTitPag(titulo.total))
            throw Excecao(QStringLiteral("Valor total do rateio não confere com o valor total das parcelas."));
    }
    Decimal percentuais;
    for (const auto &r : titulo.rateio) percentuais += r.percentual;
    // A sum of zero means that no percentages were given and passes. 33.33, 33.33 and 33.34 pass
    // as 100.00, but three times 33.33 is refused.
    if (percentuais > Decimal(0) && CentavosTitPag(percentuais) != CentavosTitPag(Decimal(100))) throw Excecao(QStringLiteral("O Rateio não está totalizando 100%"));
    // Only a new title, with code 0, is compared with the stored ones; a saved title would find
    // itself. "is not distinct from" lets two missing document numbers match, which "=" would not.
    // A stored title counts only if it has an instalment in a status other than X, so a fully
    // cancelled one raises no question.
    if (titulo.codigo == 0) {
        const bool gemeo = ValorInteiro(m_conexao.valor(
                               QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprdocnum is not distinct from :1"
                                              " and coalesce(cprdocserie, '') = :2 and cprparcod = :3 and cprvt = :4 and exists (select 1 from cprpg"
                                              " where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod and cprpgsta <> 'X')"),
                               QVariantList{titulo.empresa, CodigoOuNulo(titulo.documento), titulo.serie, titulo.parceiro,
                                            ValorTitPag(titulo.total)})) > 0;
        if (gemeo && !pergunta(QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ") + QString::number(titulo.parceiro) +
                               QStringLiteral("\r\nNum Nota: ") + QString::number(titulo.documento) + QStringLiteral("\r\nSérie Nota: ") + titulo.serie +
                               QStringLiteral("\r\nValor: ") + titulo.total.paraTextoBR(2) + QStringLiteral("\r\nGostaria de lançar mesmo assim?")))
            return false;
    }
    // The first missing field ends the check, so the user is told of one at a time, in this order.
    ExigirCampoTitPag(titulo.empresa > 0, "Empresa");
    ExigirCampoTitPag(!titulo.tipo.trimmed().isEmpty(), "Tipo");
    ExigirCampoTitPag(titulo.parceiro > 0, "Parceiro");
    ExigirCampoTitPag(titulo.documento > 0, "N.Fiscal");
    ExigirCampoTitPag(!titulo.serie.trimmed().isEmpty(), "Série");
    ExigirCampoTitPag(titulo.emissao.isValid(), "Dt.Emissão");
    ExigirCampoTitPag(titulo.conta > 0, "Conta");
    ExigirCampoTitPag(titulo.centroCusto > 0, "Centro de Custo");
    // Gathers the codes of header, instalments and apportionment for one check against the
    // payables side. The call's result is not used, so a refusal can only arrive as an exception.
    TCodigosTitulo codigos;
    codigos.empresa = titulo.empresa;
    codigos.parceiro = titulo.parceiro;
    codigos.conta = titulo.conta;
    codigos.centroCusto = titulo.centroCusto;
    codigos.carteira = titulo.carteira;
    for (const auto &p : titulo.parcelas) codigos.cobrancas << p.cobranca;
    for (const auto &r : titulo.rateio) codigos.centrosRateio << r.centroCusto;
    ValidarCodigosTitulo(m_conexao, TLadoTitulo::Pagar, codigos);
    return true;
}

// Stores a new title when its code is 0 and changes the existing one otherwise, returning the code
// in both cases. The privileges are checked here again, before the transaction opens, so a refusal
// leaves nothing to undo.
int TGravacaoTituloPagar::Gravar(const TTituloPagar &titulo, const TAutorizacaoContaPagar &autorizacao)
{
    // "P" counts only in a company that uses authorisation. Elsewhere a title that arrives as "P"
    // is stored as "A" and gets its documents at once.
    const bool pendente = autorizacao.usaAutorizacao && titulo.situacao == QLatin1String("P");
    if (autorizacao.usaAutorizacao && !pendente && !autorizacao.podeAutorizar)
        throw Excecao(QStringLiteral("Você não possui autorização para autorizar contas a pagar"));
    // Either privilege is enough to store a pending title, whereas storing an authorised one needs
    // podeAutorizar.
    if (autorizacao.usaAutorizacao && pendente && !autorizacao.podeLancarPendente && !autorizacao.podeAutorizar)
        throw Excecao(MensagemSemAutorizacaoContaPagar);

    // Everything from here to confirmar belongs to one transaction. The exceptions thrown in
    // between leave before confirmar is reached, so no half-written title is committed.
    TTransacaoServico transacao(m_conexao, this);
    const QDateTime agora = m_conexao.dataHoraServidor();
    int cprcod = titulo.codigo;
    QDateTime lancamento = agora;
    if (cprcod > 0) {
        // the title locked and read again: one authorised meanwhile, or given live documents, is not changed here
        const auto atual = m_conexao.abrir(QStringLiteral("select cprsta, cprdlan from cpr where cprempparcod = :0 and cprcod = :1 for update"),
                                           QVariantList{titulo.empresa, cprcod});
        if (atual->vazia()) throw Excecao(QStringLiteral("Título %1 não encontrado.").arg(cprcod));
        // An authorised title cannot go back to pending, but one authorised before may be saved
        // again as authorised if the next check lets it through.
        if (atual->texto(QStringLiteral("cprsta")).trimmed() == QLatin1String("A") && pendente) throw Excecao(MensagemStatusAutorizada);
        // The entry date stays the stored one, whatever the caller's copy holds, and is passed on
        // to new instalments and documents.
        lancamento = atual->dataHora(QStringLiteral("cprdlan"));
        if (ValorInteiro(m_conexao.valor(QStringLiteral("select count(*) from cde join doc on doccod = cdedoccod and docempparcod = cdecprpgcprempparcod"
                                                        " where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and docsta not in ('EX','BA')"),
                                         QVariantList{titulo.empresa, cprcod})) > 0)
            throw Excecao(QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento."));
    } else {
        // Codes come from a sequence of the company. A sequence value is not given back when a
        // transaction is undone, so gaps between codes are normal.
        cprcod = ValorInteiro(m_conexao.valor(QStringLiteral("select nextval(cast(:0 as regclass))"),
                                              NomeSequenciaEmpresa(TSerieEmpresa::Titulo, titulo.empresa)));
    }
    // A blank invoice text falls back on the document number, so document 4521 is stored with
    // "4521"; a text that was given is kept as it is.
    const QString notaFiscal = titulo.notaFiscal.trimmed().isEmpty() && titulo.documento > 0 ? QString::number(titulo.documento) : titulo.notaFiscal;
    const QString situacao = pendente ? QStringLiteral("P") : QStringLiteral("A");
    // Without a chosen code the lowest cartcod is taken; if the table has none, the header stores
    // null.
    const QVariant carteira = titulo.carteira > 0 ? QVariant(titulo.carteira)
                                                  : m_conexao.valor(QStringLiteral("select cartcod from carteiras order by cartcod limit 1"));
    // The values follow the placeholders :0 to :16 of both statements below. The partner appears
    // twice because it fills cprparcod and cprdevparcod. Company and code come last: the update
    // uses them in its condition and the insert as ordinary columns.
    const QVariantList cabecalho{titulo.tipo, titulo.parceiro, CodigoOuNulo(titulo.documento), titulo.serie, titulo.emissao,
                                 ValorTitPag(titulo.total), titulo.obs, CodigoOuNulo(titulo.representante), titulo.parceiro,
                                 ValorInteiro(carteira) > 0 ? carteira : QVariant(), CodigoOuNulo(titulo.conta),
                                 CodigoOuNulo(titulo.centroCusto), notaFiscal, situacao,
                                 titulo.provisionado ? QStringLiteral("S") : QStringLiteral("N"), titulo.empresa, cprcod};
    if (titulo.codigo > 0) {
        m_conexao.executar(QStringLiteral("update cpr set cprtipo = :0, cprparcod = :1, cprdocnum = :2, cprdocserie = :3, cprdemi = :4, cprvt = :5,"
                                          " cprobs = :6, cprrcaparcod = :7, cprdevparcod = :8, cpr_cart_codigo = :9, cpr_conta_id = :10,"
                                          " cpr_cc_id = :11, cpr_notafiscal = :12, cprsta = :13, cprprovisionado = :14"
                                          " where cprempparcod = :15 and cprcod = :16"),
                           cabecalho);
    } else {
        // The insert takes the same seventeen values and adds :17 and :18, the server time and the
        // logged user. The update does not touch these two columns, so a later change keeps who
        // entered the title and when.
        QVariantList valores = cabecalho;
        valores << agora << ParceiroUsuarioLogado;
        m_conexao.executar(QStringLiteral("insert into cpr (cprtipo, cprparcod, cprdocnum, cprdocserie, cprdemi, cprvt, cprobs, cprrcaparcod, cprdevparcod,"
                                          " cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal, cprsta, cprprovisionado, cprempparcod, cprcod,"
                                          " cprdlan, cprfunparcod, cprmodg, cprprev, cprnat, cprvtpg)"
                                          " values (:0, :1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, :13, :14, :15, :16, :17, :18, 'MA', 'N', 'A', 0)"),
                           valores);
    }

    // instalments: the listed ones written by number; those no longer listed leave (cancelled when a document names them)
    const int quantidade = int(titulo.parcelas.size());
    QList<int> numeros;
    for (const auto &p : titulo.parcelas) {
        // The status tested is the one the instalment was loaded with; a newly added instalment
        // has none and passes. The exception also undoes the instalments written earlier in this
        // loop.
        if (p.status == QLatin1String("B")) throw Excecao(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."));
        numeros << p.numero;
        // While the title is pending its instalments are too. Otherwise the status depends on the
        // origin: "A" when the title comes from a note, "E" when it does not.
        const QString status = pendente ? QStringLiteral("P") : (titulo.notaOrigem > 0 ? QStringLiteral("A") : QStringLiteral("E"));
        // A number already stored is overwritten, even if that row had been cancelled with X, and
        // takes the status worked out above. The entry date and the two amounts inserted as zero
        // are not in the update list, so an existing row keeps them. The last value is the label,
        // "2 / 3" for the second of three.
        m_conexao.executar(
            QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgdvenc, cprpgdvenco, cprpgv, cprpgmoradiav, cprpgdescv,"
                           " cprpgtccod, cprpgsta, cprpgfunparcod, cprpg_d_lanc, cprpg_d_competencia, cprpgparc)"
                           " values (:0, :1, :2, :3, :4, :5, 0, 0, :6, :7, :8, :9, :10, :11)"
                           " on conflict (cprpgcprempparcod, cprpgcprcod, cprpgcod) do update set cprpgdvenc = excluded.cprpgdvenc,"
                           " cprpgdvenco = excluded.cprpgdvenco, cprpgv = excluded.cprpgv, cprpgtccod = excluded.cprpgtccod,"
                           " cprpgsta = excluded.cprpgsta, cprpgfunparcod = excluded.cprpgfunparcod,"
                           " cprpg_d_competencia = excluded.cprpg_d_competencia, cprpgparc = excluded.cprpgparc"),
            QVariantList{titulo.empresa, cprcod, p.numero, p.vencimento, p.vencimentoOriginal.isValid() ? p.vencimentoOriginal : p.vencimento,
                         ValorTitPag(p.valor), p.cobranca, status, ParceiroUsuarioLogado, lancamento,
                         p.competencia.isValid() ? p.competencia : titulo.emissao.date(),
                         QString::number(p.numero) + QStringLiteral(" / ") + QString::number(quantidade)});
    }
    const QString lista = ArrayInteirosSQL(numeros);
    // The cancelling must come before the delete, which skips status X. With 1, 2 and 3 stored and
    // only 1 and 2 listed, number 3 becomes X if a cde row names it and is deleted if none does.
    // In the opposite order the delete would also reach the instalments that documents refer to.
    // Rows in status B or D are left alone by both.
    m_conexao.executar(QStringLiteral("update cprpg set cprpgsta = 'X' where cprpgcprempparcod = :0 and cprpgcprcod = :1"
                                      " and not (cprpgcod = any(cast(:2 as integer[]))) and cprpgsta not in ('B','D','X')"
                                      " and exists (select 1 from cde where cdecprpgcprempparcod = cprpgcprempparcod and cdecprpgcprcod = cprpgcprcod"
                                      " and cdecprpgcod = cprpgcod)"),
                       QVariantList{titulo.empresa, cprcod, lista});
    m_conexao.executar(QStringLiteral("delete from cprpg where cprpgcprempparcod = :0 and cprpgcprcod = :1 and not (cprpgcod = any(cast(:2 as integer[])))"
                                      " and cprpgsta not in ('B','D','X')"),
                       QVariantList{titulo.empresa, cprcod, lista});

    // apportionment: the list replaces what the title had
    m_conexao.executar(QStringLiteral("delete from rateio_conta where rc_cprempparcod = :0 and rc_cprcod = :1"), QVariantList{titulo.empresa, cprcod});
    // Each row takes the title's account, as a row has a cost centre but no account of its own.
    for (const auto &r : titulo.rateio)
        m_conexao.executar(QStringLiteral("insert into rateio_conta (rc_id, rc_cprcod, rc_cprempparcod, rc_conta_id, rc_cc_id, rc_perc, rc_vl, rc_obs)"
                                          " values (nextval('seq_rateio_conta'), :0, :1, :2, :3, :4, :5, :6)"),
                           QVariantList{cprcod, titulo.empresa, CodigoOuNulo(titulo.conta), CodigoOuNulo(r.centroCusto),
                                        ValorTitPag(r.percentual), ValorTitPag(r.valor), r.obs});

    // A pending title ends here without documents. An authorised one gets a document per
    // instalment; when it is saved again, the check after the lock has already made sure that its
    // earlier documents are all in status EX or BA.
    if (!pendente) {
        for (const auto &p : titulo.parcelas) {
            TDocumentoParcela d;
            d.empresa = titulo.empresa;
            d.titulo = cprcod;
            d.parcela = p.numero;
            d.tipo = titulo.tipo;
            d.lancamento = lancamento;
            d.vencimento = p.vencimento;
            // The fallbacks for original due date and competence repeat those of the instalment
            // insert above; change them together, or document and instalment will carry different
            // dates.
            d.vencimentoOriginal = p.vencimentoOriginal.isValid() ? p.vencimentoOriginal : p.vencimento;
            d.competencia = p.competencia.isValid() ? p.competencia : titulo.emissao.date();
            d.emissao = titulo.emissao;
            d.valor = p.valor;
            d.cobranca = p.cobranca;
            d.parceiro = titulo.parceiro;
            d.obs = titulo.obs;
            d.carteira = ValorInteiro(carteira);
            d.notaFiscal = titulo.documento > 0 ? QString::number(titulo.documento) : QString();
            d.numero = d.notaFiscal;
            d.conta = titulo.conta;
            d.centroCusto = titulo.centroCusto;
            d.representante = titulo.representante;
            d.parc = QString::number(p.numero) + QStringLiteral(" / ") + QString::number(quantidade);
            d.provisionado = titulo.provisionado ? QStringLiteral("S") : QStringLiteral("N");
            const int doccod = GerarDocumentoParcela(m_conexao, d);
            m_conexao.executar(QStringLiteral("update rateio_conta set rc_doccod = :0 where rc_cprcod = :1 and rc_cprempparcod = :2"),
                               QVariantList{doccod, cprcod, titulo.empresa});
            // The database function receives the code of the document just created and runs within
            // the same transaction, so a failure in it also stops the title from being committed.
            m_conexao.executar(QStringLiteral("select * from f_tratar_cpr(:0)"), doccod);
        }
    }
    // Nothing above is final until this call. The code is returned so that the caller of a new
    // title learns the number drawn from the sequence.
    transacao.confirmar();
    return cprcod;
}
