/*
 * Settles the marked instalments of titles, either by making a document for each one not yet
 * linked or by tying them to documents the user typed, and sets them to "E". Both paths begin in
 * Iniciar, which fills the box, load, server time and caches that later steps share. Rows are
 * read, checked and locked, and the writes follow in one transaction that is confirmed last. The
 * first path gathers its rows in TEscritaParcelas and sends one statement; the typed path writes
 * document by document. Both end by having fully settled titles stamped.
 */
#include "finance/titles/model/ServicoEfetivacao.h"

#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ServicoMarcarComoEfetivada.h"
#include "framework/core/Excecao.h"
#include "framework/crud/Validar.h"
#include "framework/data/DataSet.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/BancoDados.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/TextoValorSQL.h"
#include "framework/session/Sessao.h"

#include <QPointer>
#include <QSet>
#include <map>
#include <optional>
#include <set>
#include <tuple>

// A marked row copied out of the dataset, so the later work does not depend on where the dataset
// stands. Values kept as QVariant can carry null through to the document. Company, title and
// number together form the instalment's key.
struct TServicoEfetivacaoComContas::TParcelaMarcada {
    // Takes the dataset back to this row when a check refuses it.
    qint64 marcador = 0;
    int empresa = 0;
    int titulo = 0;
    int numero = 0;
    Decimal valor;
    int tipoCobranca = 0;
    QVariant parc, bancod, ag, cc, numdoc, nn, dvenc, dvenco, dpag, arqRemessa;
    Decimal descv;
    QVariant tipo, devedor, representante, emissao, docnum, carteira, conta, centroCusto;
    // read under the lock
    bool vinculada = false;
    // Filled, like vinculada, by TravarParcelas; until then both hold their defaults.
    QVariant bolimpresso;
};

// What the movement, history and link steps need to know of a typed document, taken after its row
// was posted. The status is the final one, with the charge type's flags already applied.
struct TServicoEfetivacaoComContas::TDocumentoDigitado {
    int codigo = 0;
    int tipoCobranca = 0;
    QString status;
    Decimal valor, troco;
    QVariant numero, conta, centroCusto;
};

// One statement of several writes: each write but the last is a step ("with x as (...)"), the
// last is the statement itself. Values bind in the order their marks appear in the text, so
// every piece is appended left to right, its marks taken as it is written.
class TComandoEfetivacao {
public:
    // ":n,:n+1,..." for the values, appended to the statement's values in that order
    QString marcas(const QVariantList &valores)
    {
        // A first call with three values gives ":0,:1,:2" and a second with two gives ":3,:4". The
        // number is the size of the list before the value is appended, which keeps each mark
        // paired with its value.
        QStringList m;
        for (const QVariant &v : valores) {
            m << u':' + QString::number(m_valores.size());
            m_valores << v;
        }
        return m.join(u',');
    }
    // The marks of a step must have been taken before those of any step added after it, because
    // the steps appear in the text in this order.
    void etapa(const QString &comando) { m_etapas << comando; }
    // the whole text, ending in its last write
    QString texto(const QString &ultimo) const { return EscritasEmEtapas(m_etapas + QStringList{ultimo}); }
    const QVariantList &valores() const { return m_valores; }

private:
    QStringList m_etapas;
    QVariantList m_valores;
};

// The rows a settlement writes for its instalments, every table's rows sent as one JSON array
// (column -> the value's text exactly as a bound value is sent, or null) and read back on the
// server into the table's own row type (json_populate_recordset), so each value goes through
// its column type's input as a bound value does: the whole settlement's instalments in one
// statement, whatever their number, the rows of each table in the instalments' order.
class TEscritaParcelas {
public:
    // Adds one row to the table's growing array. The first row fixes the column list that the
    // insert uses for the whole table, so later rows must bring the same columns; one that only a
    // later row brought would not be stored. A value missing at the end of the list is written as
    // null.
    void linha(const char *tabela, const QStringList &colunas, const QVariantList &valores)
    {
        Tabela &t = m_tabelas[tabela];
        if (t.colunas.isEmpty()) {
            t.colunas = colunas;
            m_ordem << QString::fromLatin1(tabela);
        }
        // Two rows with columns a and b grow as [{"a":"1","b":null},{"a":"2","b":"x"} and the
        // closing bracket is left to gravar.
        t.json += t.json.isEmpty() ? u'[' : u',';
        for (int i = 0; i < colunas.size(); ++i) {
            t.json += (i ? QStringLiteral(",\"") : QStringLiteral("{\"")) + colunas[i] + QStringLiteral("\":");
            const std::optional<QString> texto = TextoValorSQL(valores.value(i));
            // Null goes in without quotes, which keeps it apart from an empty text.
            if (texto) {
                AcrescentarTextoJson(t.json, *texto);
            } else {
                t.json += QStringLiteral("null");
            }
        }
        t.json += u'}';
    }
    // the instalment leaves "A" for "E"
    void efetivada(int empresa, int titulo, int numero)
    {
        // The three lists grow together: the same position in each describes one instalment, and
        // the unnest in gravar pairs them by position.
        m_empresas << empresa;
        m_titulos << titulo;
        m_numeros << numero;
    }
    // Builds one insert per table, in the order of their first rows, with the change to "E" as the
    // last write. Each piece numbers its marks from :0 again, since values bind by order of
    // appearance. Rows for doc, docs and cde alone give four writes and six values: three arrays
    // of rows and three of key parts.
    void gravar(const TConexaoServico &conexao) const
    {
        // With no marked instalment there is nothing to write and the server is not called.
        if (m_empresas.isEmpty() && m_ordem.isEmpty()) return;
        QStringList escritas;
        QVariantList valores;
        for (const QString &tabela : m_ordem) {
            const Tabela &t = m_tabelas.at(tabela.toLatin1());
            const QString colunas = t.colunas.join(u',');
            escritas << QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas + QStringLiteral(") select ") + colunas +
                            QStringLiteral(" from json_populate_recordset(null::") + tabela + QStringLiteral(", cast(:0 as json))");
            valores << t.json + u']';
        }
        // The old status is not tested here: TravarParcelas has already found each row to be "A"
        // and holds its lock until the transaction ends.
        escritas << QStringLiteral("update cprpg set cprpgsta='E' from unnest(:0::integer[], :1::integer[], :2::integer[]) as k(empresa, titulo, numero)"
                                   " where cprpgcprempparcod = k.empresa and cprpgcprcod = k.titulo and cprpgcod = k.numero");
        valores << ArrayInteirosSQL(m_empresas) << ArrayInteirosSQL(m_titulos) << ArrayInteirosSQL(m_numeros);
        const QString sql = EscritasEmEtapas(escritas);
        conexao.executar(sql, valores);
    }

private:
    // a JSON string: quotes, backslashes and control characters escaped
    static void AcrescentarTextoJson(QString &json, const QString &texto)
    {
        json += u'"';
        for (const QChar c : texto) {
            if (c == u'"' || c == u'\\') {
                json += u'\\';
                json += c;
            } else if (c.unicode() < 0x20) {
                json += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
            } else {
                json += c;
            }
        }
        json += u'"';
    }
    struct Tabela {
        QStringList colunas;
        QString json;   // "[{...},{...}" while rows come
    };
    // A map is sorted by table name, which is why the order of writing is kept apart in m_ordem.
    std::map<QByteArray, Tabela> m_tabelas;
    QStringList m_ordem;   // the tables in the order of their first row
    QList<int> m_empresas, m_titulos, m_numeros;
};

namespace {

const QString kInformeCaixa = QStringLiteral("Informe o Caixa para Efetivação");
const QString kInformeCarregamento = QStringLiteral("Informe o Carregamento da Efetivação");
const QString kObsMovimento = QStringLiteral("Movimento referente a Efetivacao de Titulo.");
const QString kObsCredito = QStringLiteral("LANÇAMENTO EFETUADO NA EFETIVAÇÃO");

TDataSet &DataSetDe(TFonteDados *fonte)
{
    // A missing source and a source without a dataset are refused alike, so the callers can go on
    // with a plain reference.
    if (!fonte || !fonte->dataSet()) throw Excecao(QStringLiteral("Conjunto de dados não informado para a efetivação."));
    return *fonte->dataSet();
}

// A column the query does not bring counts as null instead of raising an error. The checks then
// decide whether the value was needed.
QVariant CampoOuNulo(const TDataSet &ds, const char *nome)
{
    const TCampo *c = ds.localizarCampo(QLatin1String(nome));
    return c ? c->valor() : QVariant();
}

// An invalid value counts as zero here and in DecimalDe, so a missing code fails the "greater than
// zero" tests and a missing amount adds nothing to a sum.
int InteiroDe(const QVariant &v) { return v.isValid() ? ValorInteiro(v) : 0; }
Decimal DecimalDe(const QVariant &v) { return v.isValid() ? ValorDecimal(v) : Decimal(); }
// Blanks alone count as empty.
bool TextoVazio(const QVariant &v) { return !v.isValid() || ValorTexto(v).trimmed().isEmpty(); }
QVariant Valor(const Decimal &d) { return QVariant::fromValue(d); }

// The value may hold a date with time or a plain date; both are reduced to the day.
QDate DataDe(const QVariant &v) { return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate(); }

// A pending edit is posted before the rows are read.
void GravarEdicaoPendente(TDataSet &ds)
{
    if (ds.editando()) ds.gravar();
}

// The dataset filtered on the marked rows while the service works; the filter is switched
// off on any exit.
class FiltroParcelasMarcadas {
public:
    explicit FiltroParcelasMarcadas(TDataSet &ds) : m_ds(ds)
    {
        m_ds.campo(QStringLiteral("check"));   // the mark column must exist
        // Any filter already on is switched off before the condition is replaced.
        m_ds.definirFiltrado(false);
        // Only an X counts as a mark, with blanks around it ignored.
        m_ds.definirFiltro([](TDataSet &d) { return d.campo(QStringLiteral("check")).texto().trimmed() == QLatin1String("X"); });
        m_ds.definirFiltrado(true);
    }
    ~FiltroParcelasMarcadas() { m_ds.definirFiltrado(false); }
    FiltroParcelasMarcadas(const FiltroParcelasMarcadas &) = delete;
    FiltroParcelasMarcadas &operator=(const FiltroParcelasMarcadas &) = delete;

private:
    TDataSet &m_ds;
};

// The instalment's own charge types, without repetitions, in order of appearance.
template <typename Parcelas>
QList<int> CodigosTipoCobranca(const Parcelas &parcelas)
{
    QList<int> codigos;
    for (const auto &p : parcelas)
        if (!codigos.contains(p.tipoCobranca)) codigos << p.tipoCobranca;
    return codigos;
}

// The instalments' keys as three integer-array parameters: companies, titles, numbers.
template <typename Parcelas>
QVariantList ChavesParcelas(const Parcelas &parcelas)
{
    // The same position in the three arrays is one instalment: keys (1, 50, 1) and (1, 50, 2) give
    // companies 1 and 1, titles 50 and 50, numbers 1 and 2. The queries unnest them side by side,
    // so the arrays must have equal lengths.
    QList<int> empresas, titulos, numeros;
    for (const auto &p : parcelas) {
        empresas << p.empresa;
        titulos << p.titulo;
        numeros << p.numero;
    }
    return {ArrayInteirosSQL(empresas), ArrayInteirosSQL(titulos), ArrayInteirosSQL(numeros)};
}

QString DescricaoParcela(int numero, int titulo)
{
    return QStringLiteral("A parcela %1 do título %2").arg(numero).arg(titulo);
}

} // namespace

TServicoEfetivacaoComContas::TServicoEfetivacaoComContas(TOrigemEfetivacao origem, TBancoDados *banco)
    : TServicoEfetivacao(origem), m_conexao(banco)
{
}

// ---------------------------------------------------------------- entries

void TServicoEfetivacaoComContas::EfetivarSemBaixa(int caixa, int carregamento, TFonteDados *parcelas)
{
    // With false the settling and posting flags of the charge type are ignored, so a new document
    // stays in "LA" without a movement. A charge type that cancels still gives "EX".
    EfetivarParcelasMarcadas(caixa, carregamento, parcelas, false);
}

void TServicoEfetivacaoComContas::EfetivarConformeCobranca(int caixa, int carregamento, TFonteDados *parcelas)
{
    // With true the charge type decides whether the document is settled and whether its value is
    // posted to the box.
    EfetivarParcelasMarcadas(caixa, carregamento, parcelas, true);
}

// Must run first in each entry, because the locks, checks and writes read the box, load and time
// from the members set here. The server's time is taken once and reused in documents, history and
// movements, so all rows of a settlement agree on it. Emptying the caches makes a service that is
// used again read the charge types afresh.
void TServicoEfetivacaoComContas::Iniciar(int caixa, int carregamento, TFonteDados *parcelas)
{
    if (caixa <= 0) throw Excecao(kInformeCaixa);
    // A load of 0 is accepted and only a negative one is refused, while the box must be above 0.
    if (carregamento < 0) throw Excecao(kInformeCarregamento);
    Caixa = caixa;
    Carregamento = carregamento;
    Parcelas = parcelas;
    DataEfetivacao = m_conexao.dataHoraServidor();
    m_tiposCobranca.clear();
    // A negative value marks the movement type as not read yet; 0 cannot serve, being the result
    // when the type is missing.
    m_tipoMovimento = -1;
}

// Settles the marked rows without typed documents, giving each unlinked instalment one document of
// its own. The checks come before any code is drawn or row written, and confirmar is reached only
// when nothing has thrown.
void TServicoEfetivacaoComContas::EfetivarParcelasMarcadas(int caixa, int carregamento, TFonteDados *parcelas, bool aplicarCobranca)
{
    Iniciar(caixa, carregamento, parcelas);
    TDataSet &ds = DataSetDe(parcelas);
    GravarEdicaoPendente(ds);
    TControlesDesabilitados controles(ds);
    // Declared after the controls' guard and therefore destroyed before it: the filter is already
    // off when that guard ends.
    FiltroParcelasMarcadas filtro(ds);
    std::vector<TParcelaMarcada> marcadas = LerParcelasMarcadas(ds);

    // locks in the one order of every settlement: box, instalments (key order), invoices,
    // customers; two stations settling one invoice from different boxes wait, never deadlock
    TTransacaoServico transacao(m_conexao, this);
    // The box is checked against the same time that the new rows will carry.
    VerificarCaixaFechado(Caixa, DataEfetivacao, m_conexao.banco());
    TravarParcelas(marcadas);
    // This path does not consume an invoice's return credit, so any credit left refuses it.
    // EfetivarComDocumentos is the path that consumes it, through "DC" documents.
    if (Origem == OrigemNotaFiscal) ValidarCreditoDevolucao(marcadas);
    CarregarTiposCobranca(CodigosTipoCobranca(marcadas));
    // Titles of services are not asked for cheque data. The check reads the charge types' kind, so
    // it has to follow their loading.
    if (Origem != OrigemServico) ValidarDadosCheque(ds, marcadas);

    // the codes of the new documents and movements, drawn at once
    int novosDocumentos = 0;
    int novosMovimentos = 0;
    // The conditions here must stay equal to those of the writing loop below, or that loop would
    // index past the codes drawn. Take three instalments, one linked, one on a charge type that
    // settles and posts, and one on a type without flags: with aplicarCobranca they need two
    // document codes and one movement code.
    for (const TParcelaMarcada &p : marcadas) {
        if (p.vinculada) continue;
        const TTipoCobranca &tc = TipoCobranca(p.tipoCobranca);
        ++novosDocumentos;
        if (aplicarCobranca && !tc.cancela && tc.baixa && tc.lancaCaixa) ++novosMovimentos;
    }
    const QList<int> documentos = NovosCodigos(QStringLiteral("seq_doc"), novosDocumentos);
    const QList<int> movimentos = NovosCodigos(QStringLiteral("seq_cxmv"), novosMovimentos);
    int proximoDocumento = 0;
    int proximoMovimento = 0;
    TEscritaParcelas escrita;

    for (const TParcelaMarcada &p : marcadas) {
        if (!p.vinculada) {
            const TTipoCobranca &tc = TipoCobranca(p.tipoCobranca);
            const bool cancelar = tc.cancela;
            const bool baixar = aplicarCobranca && tc.baixa;
            const bool lancar = aplicarCobranca && tc.lancaCaixa;
            // The index advances only when a movement is really made, so the codes used match the
            // count above.
            const int movimento = !cancelar && baixar && lancar ? movimentos[proximoMovimento++] : 0;
            CriarDocumentoParcela(escrita, p, cancelar, baixar, lancar, documentos[proximoDocumento++], movimento);
        } else {
            // The instalment already has its document, so it gets no new document, history row or
            // link, only the change of status.
            escrita.efetivada(p.empresa, p.titulo, p.numero);
        }
    }
    escrita.gravar(m_conexao);
    // This needs a statement of its own after the writes. The parts of one PostgreSQL statement do
    // not see each other's changes, so inside it the instalments would still be read as "A".
    MarcarTitulosQuitados(marcadas);
    transacao.confirmar();
}

// ---------------------------------------------------------------- reading and checks

std::vector<TServicoEfetivacaoComContas::TParcelaMarcada> TServicoEfetivacaoComContas::LerParcelasMarcadas(TDataSet &ds) const
{
    // Relies on the filter being on, so that the loop meets only marked rows. No marked row gives
    // an empty list, which the path without typed documents accepts and the typed one refuses.
    std::vector<TParcelaMarcada> r;
    for (ds.primeiro(); !ds.eof(); ds.proximo()) {
        TParcelaMarcada p;
        p.marcador = ds.marcador();
        p.empresa = InteiroDe(CampoOuNulo(ds, "cprpgcprempparcod"));
        p.titulo = InteiroDe(CampoOuNulo(ds, "cprpgcprcod"));
        p.numero = InteiroDe(CampoOuNulo(ds, "cprpgcod"));
        p.valor = DecimalDe(CampoOuNulo(ds, "cprpgv"));
        p.tipoCobranca = InteiroDe(CampoOuNulo(ds, "cprpgtccod"));
        p.parc = CampoOuNulo(ds, "cprpgparc");
        p.bancod = CampoOuNulo(ds, "cprpgbancod");
        p.ag = CampoOuNulo(ds, "cprpgag");
        p.cc = CampoOuNulo(ds, "cprpgcc");
        p.numdoc = CampoOuNulo(ds, "cprpgnumdoc");
        p.nn = CampoOuNulo(ds, "cprpgnn");
        p.dvenc = CampoOuNulo(ds, "cprpgdvenc");
        p.dvenco = CampoOuNulo(ds, "cprpgdvenco");
        p.descv = DecimalDe(CampoOuNulo(ds, "cprpgdescv"));
        p.dpag = CampoOuNulo(ds, "cprpgdpag");
        p.arqRemessa = CampoOuNulo(ds, "cprpg_arq_remessa");
        p.tipo = CampoOuNulo(ds, "cprtipo");
        p.devedor = CampoOuNulo(ds, "cprdevparcod");
        p.representante = CampoOuNulo(ds, "cprrcaparcod");
        p.emissao = CampoOuNulo(ds, "cprdemi");
        p.docnum = CampoOuNulo(ds, "cprdocnum");
        p.carteira = CampoOuNulo(ds, "cpr_cart_codigo");
        p.conta = CampoOuNulo(ds, "cpr_conta_id");
        p.centroCusto = CampoOuNulo(ds, "cpr_cc_id");
        r.push_back(std::move(p));
    }
    return r;
}

// Queries only the codes not yet in the cache. TipoCobranca looks nowhere but in that cache, so
// this must run before any step that asks for a charge type's flags.
void TServicoEfetivacaoComContas::CarregarTiposCobranca(const QList<int> &codigos)
{
    QList<int> faltam;
    for (int c : codigos)
        if (!m_tiposCobranca.contains(c)) faltam << c;
    if (faltam.isEmpty()) return;
    // Entering the codes before the query also keeps one without a row from being asked for again
    // in this run.
    for (int c : faltam) m_tiposCobranca.insert(c, TTipoCobranca());   // a code without row has no flags
    const auto q = m_conexao.abrir(QStringLiteral("select tccod,tcbaidoc,tccancdoc,tclancx,tctdoc from tc where tccod = any(:0::integer[])"),
                                   ArrayInteirosSQL(faltam));
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TTipoCobranca t;
        // Anything other than "S" leaves a flag off.
        t.baixa = q->texto(QStringLiteral("tcbaidoc")).trimmed() == QLatin1String("S");
        t.cancela = q->texto(QStringLiteral("tccancdoc")).trimmed() == QLatin1String("S");
        t.lancaCaixa = q->texto(QStringLiteral("tclancx")).trimmed() == QLatin1String("S");
        t.tipoDocumento = q->texto(QStringLiteral("tctdoc")).trimmed();
        m_tiposCobranca.insert(q->inteiro(QStringLiteral("tccod")), t);
    }
}

// A code that was not loaded gives a shared empty type, which neither settles, cancels nor posts.
// The reference returned points into the cache, so it should not be held across another load,
// which may move the entries.
const TServicoEfetivacaoComContas::TTipoCobranca &TServicoEfetivacaoComContas::TipoCobranca(int codigo) const
{
    static const TTipoCobranca nenhum;
    const auto it = m_tiposCobranca.constFind(codigo);
    return it == m_tiposCobranca.cend() ? nenhum : *it;
}

int TServicoEfetivacaoComContas::TipoMovimentoEfetivacao()
{
    // Read at the first movement and kept for the rest of the run, even when the answer is 0.
    if (m_tipoMovimento < 0)
        m_tipoMovimento = ValorInteiro(m_conexao.valor(QStringLiteral("Select tcxmvcod from tcxmv where tcxmvsigla = 'EF'")));
    return m_tipoMovimento;
}

// Draws all the codes in one query, lowest first. A sequence is not wound back by a rollback, so a
// failed settlement leaves gaps, and other stations may draw in between: the codes are unique but
// not always consecutive.
QList<int> TServicoEfetivacaoComContas::NovosCodigos(const QString &sequencia, int quantidade)
{
    QList<int> codigos;
    // Asking for none gives an empty list without a call to the server.
    if (quantidade <= 0) return codigos;
    const auto q = m_conexao.abrir(QStringLiteral("select nextval(cast(:0 as regclass)) as c from generate_series(1, cast(:1 as integer)) order by c"),
                                   QVariantList{sequencia, quantidade});
    for (q->primeiro(); !q->eof(); q->proximo()) codigos << int(q->grande(QStringLiteral("c")));
    return codigos;
}

// Every marked instalment's invoice is checked (and locked): an unsplit return credit on any
// of them refuses the settlement.
void TServicoEfetivacaoComContas::ValidarCreditoDevolucao(const std::vector<TParcelaMarcada> &parcelas)
{
    if (parcelas.empty()) return;
    const QVariantList chaves = ChavesParcelas(parcelas);
    // Titles whose cprnfcod is null or 0 drop out, and an invoice shared by several marked titles
    // comes back once. Its row stays locked until the transaction ends, so the credit cannot
    // change between this check and the writes. The fixed order by nfcod makes two settlements
    // take shared invoices in the same sequence.
    const auto q = m_conexao.abrir(
        QStringLiteral("select nfcod, nfvlcreddevol from nf where nfcod in (select cprnfcod from cpr where cprnfcod > 0"
                       " and (cprempparcod, cprcod) in (select * from unnest(:0::integer[], :1::integer[])))"
                       " order by nfcod for update"),
        QVariantList{chaves[0], chaves[1]});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const Decimal credito = q->decimal(QStringLiteral("nfvlcreddevol"));
        // Even a credit of 0.01 refuses the settlement.
        if (credito > Decimal(0))
            throw Excecao(QStringLiteral("É necessário primeiramente fazer o desdobramento da devolução.\r\nValor Dev.:") +
                          credito.paraTextoBR(2));
    }
}

// Looks only at instalments whose charge type is of kind "CH" and stops at the first gap. The
// values come from the copies in parcelas; the dataset serves only to show where the gap is.
void TServicoEfetivacaoComContas::ValidarDadosCheque(TDataSet &ds, const std::vector<TParcelaMarcada> &parcelas) const
{
    for (const TParcelaMarcada &p : parcelas) {
        if (TipoCobranca(p.tipoCobranca).tipoDocumento != QLatin1String("CH")) continue;
        const std::tuple<const char *, const QVariant *, const char *> exigidos[] = {
            {"cprpgbancod", &p.bancod, "Informe o Banco."},
            {"cprpgag", &p.ag, "Informe a Agência."},
            {"cprpgcc", &p.cc, "Informe a Conta Corrente."},
            {"cprpgnumdoc", &p.numdoc, "Informe o número do cheque."},
        };
        for (const auto &[campo, valor, mensagem] : exigidos) {
            // The bank is a code, so 0 counts as missing. The other three are texts, where only
            // blanks count as missing: an account "0" passes, a bank 0 does not.
            const bool falta = std::string_view(campo) == "cprpgbancod" ? InteiroDe(*valor) <= 0 : TextoVazio(*valor);
            if (!falta) continue;
            // The dataset is moved before the exception names the field, so that field belongs to
            // the row at fault.
            ds.irParaMarcador(p.marcador);
            throw TExcecaoDataSet(QString::fromUtf8(mensagem), ds.localizarCampo(QLatin1String(campo)));
        }
    }
}

// Locks the marked instalments in key order and checks them again under the lock: each must
// still exist and be open ("A"). An instalment another workstation settled meanwhile is
// refused by name, so no second document is ever made for it.
void TServicoEfetivacaoComContas::TravarParcelas(std::vector<TParcelaMarcada> &parcelas)
{
    if (parcelas.empty()) return;
    // Only the cprpg rows are locked; the links in cde are read to fill vinculada but stay
    // unlocked.
    const auto q = m_conexao.abrir(
        QStringLiteral("select p.cprpgcprempparcod, p.cprpgcprcod, p.cprpgcod, p.cprpgsta, p.cprpgbolimpresso,"
                       " exists (select 1 from cde where cdecprpgcprempparcod = p.cprpgcprempparcod"
                       " and cdecprpgcprcod = p.cprpgcprcod and cdecprpgcod = p.cprpgcod) as vinculada"
                       " from cprpg p where (p.cprpgcprempparcod, p.cprpgcprcod, p.cprpgcod) in"
                       " (select * from unnest(:0::integer[], :1::integer[], :2::integer[]))"
                       " order by 1, 2, 3 for update of p"),
        ChavesParcelas(parcelas));
    struct Travada {
        QString status;
        QVariant bolimpresso;
        bool vinculada;
    };
    // Found by full key, because the server answers in key order while parcelas keeps the order of
    // the dataset.
    std::map<std::tuple<int, int, int>, Travada> travadas;
    for (q->primeiro(); !q->eof(); q->proximo())
        travadas[{q->inteiro(QStringLiteral("cprpgcprempparcod")), q->inteiro(QStringLiteral("cprpgcprcod")), q->inteiro(QStringLiteral("cprpgcod"))}] =
            {q->texto(QStringLiteral("cprpgsta")).trimmed(), q->valor(QStringLiteral("cprpgbolimpresso")), q->logico(QStringLiteral("vinculada"))};
    // A key sent twice still comes back as one row, so a repeated mark can only be noticed here.
    // Let through, it would give the same instalment two documents.
    std::set<std::tuple<int, int, int>> vistas;
    for (TParcelaMarcada &p : parcelas) {
        const auto chave = std::make_tuple(p.empresa, p.titulo, p.numero);
        const auto it = travadas.find(chave);
        if (it == travadas.end()) throw Excecao(DescricaoParcela(p.numero, p.titulo) + QStringLiteral(" não foi encontrada."));
        if (vistas.count(chave)) throw Excecao(DescricaoParcela(p.numero, p.titulo) + QStringLiteral(" foi marcada mais de uma vez."));
        vistas.insert(chave);
        const QString &status = it->second.status;
        if (status == QLatin1String("E")) throw Excecao(DescricaoParcela(p.numero, p.titulo) + QStringLiteral(" já foi efetivada."));
        if (status != QLatin1String("A"))
            throw Excecao(DescricaoParcela(p.numero, p.titulo) + QStringLiteral(" não está em aberto (situação \"%1\").").arg(status));
        // Both come from the locked row, and vinculada decides later whether a new document is
        // made.
        p.bolimpresso = it->second.bolimpresso;
        p.vinculada = it->second.vinculada;
    }
}

// ---------------------------------------------------------------- writing

// The document of one instalment, written once in its final status (LA, BA or EX) with its
// history rows (LA, then BA or EX, at one time), its movement and its history row, its link,
// and the instalment set "E": rows of the settlement's one statement.
void TServicoEfetivacaoComContas::CriarDocumentoParcela(TEscritaParcelas &escrita, const TParcelaMarcada &p, bool cancelar, bool baixar,
                                                        bool lancar, int documento, int movimento)
{
    // Cancelling wins over settling: with both flags the document is "EX" and has no movement.
    // Settling with posting gives "BA" and a credit in the box, settling without posting gives
    // "BA" alone, and with no flag the document stays "LA".
    const bool baixado = !cancelar && baixar;
    // The movement's code has to be known before the document's row is composed, because
    // doccxmvcod is written with it. A row inserted by one part of the statement cannot be updated
    // by another part of the same statement.
    const bool movimentar = baixado && lancar;
    // a posted document whose movement code was not drawn ahead draws it now and is written pointing at it
    if (movimentar && movimento <= 0) movimento = NovosCodigos(QStringLiteral("seq_cxmv"), 1).value(0);
    const QString status = cancelar ? QStringLiteral("EX") : baixado ? QStringLiteral("BA") : QStringLiteral("LA");
    const QVariant quando = DataEfetivacao;
    // Fills both docdbai and docdpag, so a document left in "LA" or born "EX" has neither date.
    const QVariant baixa = baixado ? quando : QVariant();
    // A bank of 0 is stored as null.
    const QVariant banco = InteiroDe(p.bancod) > 0 ? p.bancod : QVariant();
    const QVariant docnum = p.docnum.isValid() ? QVariant(ValorTexto(p.docnum)) : QVariant();
    // one value per column, in the column order
    static const QStringList colunas{
        QStringLiteral("docempparcod"),     QStringLiteral("doccod"),           QStringLiteral("doctipo"),          QStringLiteral("docsta"),
        QStringLiteral("docdvenc"),         QStringLiteral("docv"),             QStringLiteral("doctccod"),         QStringLiteral("docnum"),
        QStringLiteral("docag"),            QStringLiteral("doccc"),            QStringLiteral("docdlan"),          QStringLiteral("docdevparcod"),
        QStringLiteral("docdsta"),          QStringLiteral("docdvenco"),        QStringLiteral("docfunparcod"),     QStringLiteral("docrcaparcod"),
        QStringLiteral("docnn"),            QStringLiteral("doc_d_competencia"), QStringLiteral("doc_cart_codigo"), QStringLiteral("doc_conta_id"),
        QStringLiteral("doc_cc_id"),        QStringLiteral("doc_notafiscal"),   QStringLiteral("doc_arq_remessa"),  QStringLiteral("docdemi"),
        QStringLiteral("doc_cx_ef"),        QStringLiteral("docefetcxcod"),     QStringLiteral("docdonocxcod"),     QStringLiteral("docefetusuparcod"),
        QStringLiteral("docdonousuparcod"), QStringLiteral("docefetdt"),        QStringLiteral("docdonodt"),        QStringLiteral("doccarcod"),
        QStringLiteral("docparc"),          QStringLiteral("docdesc"),          QStringLiteral("docbancod"),        QStringLiteral("docbolimpresso"),
        QStringLiteral("docdbai"),          QStringLiteral("docdpag"),          QStringLiteral("doccxmvcod")};
    // Values pair with the columns by position, 39 of each, and linha does not compare the
    // lengths: a value added or dropped in the middle would shift all that follow. The same box,
    // user and time fill both the docefet and the docdono columns.
    escrita.linha("doc", colunas,
                  {p.empresa, documento, p.tipo, status, p.dvenc, Valor(p.valor), p.tipoCobranca, p.numdoc, p.ag, p.cc, quando, p.devedor, quando,
                   p.dvenco, ParceiroUsuarioLogado, p.representante, p.nn, p.emissao, p.carteira, p.conta, p.centroCusto, docnum, p.arqRemessa,
                   p.emissao, Caixa, Caixa, Caixa, ParceiroUsuarioLogado, ParceiroUsuarioLogado, quando, quando, Carregamento, p.parc,
                   Valor(p.descv), banco, p.bolimpresso, baixa, baixa, movimento > 0 ? QVariant(movimento) : QVariant()});
    static const QStringList colunasHistorico{QStringLiteral("docsdocempparcod"), QStringLiteral("docsdoccod"), QStringLiteral("docsdocsta"),
                                              QStringLiteral("docsd"), QStringLiteral("docsfunparcod")};
    // A document born "BA" or "EX" still gets its "LA" row. Both rows carry the same time, so the
    // order in which they are added is what puts "LA" first.
    if (status != QLatin1String("LA"))
        escrita.linha("docs", colunasHistorico, {p.empresa, documento, QStringLiteral("LA"), quando, ParceiroUsuarioLogado});
    escrita.linha("docs", colunasHistorico, {p.empresa, documento, status, quando, ParceiroUsuarioLogado});
    if (movimentar) {
        static const QStringList colunasMovimento{
            QStringLiteral("cxmvempparcod"), QStringLiteral("cxmvcod"),       QStringLiteral("cxmvtcxmvcod"), QStringLiteral("cxmvnumdoc"),
            QStringLiteral("cxmvtipo"),      QStringLiteral("cxmvcxcod"),     QStringLiteral("cxmvdlanc"),    QStringLiteral("cxmvv"),
            QStringLiteral("cxmvfunparcod"), QStringLiteral("cxmvdsis"),      QStringLiteral("cxmvsta"),      QStringLiteral("cxmv_conta_id"),
            QStringLiteral("cxmv_cc_id"),    QStringLiteral("cxmvdoccod"),    QStringLiteral("cxmv_d_conc"),  QStringLiteral("cxmvcarcod")};
        // An instalment of 250.00 becomes a credit of 250.00 in the box, with status "B". The
        // conciliation date is the instalment's payment day when it has one, otherwise the day of
        // the settlement.
        escrita.linha("cxmv", colunasMovimento,
                      {p.empresa, movimento, TipoMovimentoEfetivacao(), p.numdoc, QStringLiteral("C"), Caixa, quando, Valor(p.valor),
                       ParceiroUsuarioLogado, quando, QStringLiteral("B"), InteiroDe(p.conta) > 0 ? p.conta : QVariant(),
                       InteiroDe(p.centroCusto) > 0 ? p.centroCusto : QVariant(), documento, p.dpag.isValid() ? DataDe(p.dpag) : DataEfetivacao.date(),
                       0});
        static const QStringList colunasHistoricoMovimento{QStringLiteral("cxmvscxmvempparcod"), QStringLiteral("cxmvscxmvcod"),
                                                           QStringLiteral("cxmvscxmvsta"),       QStringLiteral("cxmvsdhi"),
                                                           QStringLiteral("cxmvsdhf"),           QStringLiteral("cxmvsobs"),
                                                           QStringLiteral("cxmvsparcod")};
        // Start and end are the same time, so this history row is born closed.
        escrita.linha("cxmvs", colunasHistoricoMovimento, {p.empresa, movimento, QStringLiteral("B"), quando, quando, kObsMovimento, ParceiroUsuarioLogado});
    }
    escrita.efetivada(p.empresa, p.titulo, p.numero);
    static const QStringList colunasVinculo{QStringLiteral("cdecprpgcprempparcod"), QStringLiteral("cdecprpgcprcod"), QStringLiteral("cdecprpgcod"),
                                            QStringLiteral("cdedoccod")};
    // This is the row that TravarParcelas looks for when it fills vinculada.
    escrita.linha("cde", colunasVinculo, {p.empresa, p.titulo, p.numero, documento});
}

// A cash movement of the settlement ("B" posted, of type "EF") as a step of the statement;
// returns its history row's insert (already closed), its values taken, to follow it.
QString TServicoEfetivacaoComContas::AcrescentarMovimento(TComandoEfetivacao &c, int empresa, int documento, const QVariant &conta,
                                                          const QVariant &centroCusto, const QVariant &numero, const QString &tipo,
                                                          const Decimal &valor, const QDate &dataConciliacao, int movimento)
{
    // Text and marks are built in the same pass. On an empty command the movement takes :0 to :13
    // and its history row :14 to :19. The caller must therefore place the returned insert before
    // any piece whose marks it takes afterwards.
    const QVariant quando = DataEfetivacao;
    QString sql = QStringLiteral("insert into cxmv (cxmvempparcod, cxmvcod, cxmvtcxmvcod, cxmvnumdoc, cxmvtipo, cxmvcxcod, cxmvdlanc, cxmvv,"
                                 " cxmvfunparcod, cxmvdsis, cxmvsta, cxmv_conta_id, cxmv_cc_id, cxmvdoccod, cxmv_d_conc, cxmvcarcod) values (");
    sql += c.marcas({empresa, movimento, TipoMovimentoEfetivacao(), numero, tipo, Caixa, quando, Valor(valor), ParceiroUsuarioLogado, quando});
    sql += QStringLiteral(", 'B', ");
    // An account or cost centre of 0 is stored as null.
    sql += c.marcas({InteiroDe(conta) > 0 ? conta : QVariant(), InteiroDe(centroCusto) > 0 ? centroCusto : QVariant(), documento, dataConciliacao});
    c.etapa(sql + QStringLiteral(", 0)"));
    sql = QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,cxmvsobs,cxmvsparcod) values (");
    sql += c.marcas({empresa, movimento});
    sql += QStringLiteral(",'B',");
    sql += c.marcas({quando, quando, kObsMovimento, ParceiroUsuarioLogado});
    return sql + u')';
}

// One cash movement of the settlement and its history row in one statement. With no code
// given one is drawn and the document is pointed at the movement.
void TServicoEfetivacaoComContas::LancarMovimentoEfetivacao(int empresa, int documento, const QVariant &conta, const QVariant &centroCusto,
                                                            const QVariant &numero, const QString &tipo, const Decimal &valor,
                                                            const QDate &dataConciliacao, int movimento)
{
    // Without a code, the document's row was written before its movement existed, so it is updated
    // here and must already be in the database. With a code, the document is taken to point at the
    // movement already and is left alone.
    const bool apontarDocumento = movimento <= 0;
    if (apontarDocumento) movimento = NovosCodigos(QStringLiteral("seq_cxmv"), 1).value(0);
    TComandoEfetivacao c;
    const QString historico = AcrescentarMovimento(c, empresa, documento, conta, centroCusto, numero, tipo, valor, dataConciliacao, movimento);
    if (!apontarDocumento) {
        m_conexao.executar(c.texto(historico), c.valores());
        return;
    }
    // The history insert becomes a step because the update of the document is now the last write.
    // Its marks follow on: :20 for the movement, :21 for the document and :22 for the company.
    c.etapa(historico);
    QString sql = QStringLiteral("update doc set doccxmvcod =");
    sql += c.marcas({movimento});
    sql += QStringLiteral(" where doccod =");
    sql += c.marcas({documento});
    sql += QStringLiteral(" and docempparcod =");
    sql += c.marcas({empresa});
    m_conexao.executar(c.texto(sql), c.valores());
}

// The origin document of every title touched is stamped once all its instalments are settled;
// each title is looked at once, after all of its instalments were set "E", all in one statement.
void TServicoEfetivacaoComContas::MarcarTitulosQuitados(const std::vector<TParcelaMarcada> &parcelas)
{
    // The set tells whether a title was already met and the list keeps the order of appearance.
    // Instalments 1, 2 and 3 of title 50 put that title in the list once.
    QSet<QPair<int, int>> vistos;
    QList<QPair<int, int>> titulos;
    for (const TParcelaMarcada &p : parcelas) {
        const QPair<int, int> titulo(p.empresa, p.titulo);
        if (vistos.contains(titulo)) continue;
        vistos.insert(titulo);
        titulos << titulo;
    }
    TServicoMarcarComoEfetivada(m_conexao.banco()).MarcarQuitados(Origem, titulos, DataEfetivacao);
}

// ---------------------------------------------------------------- typed documents

void TServicoEfetivacaoComContas::EfetivarComDocumentos(int caixa, int carregamento, TFonteDados *parcelas, TFonteDados *documentos)
{
    // Settles the marked instalments, taken as a whole, against the documents the user typed. The
    // checks that need only the datasets and the charge types run before the transaction opens, so
    // a refusal there has taken no lock.
    Iniciar(caixa, carregamento, parcelas);
    Documentos = documentos;
    TDataSet &ds = DataSetDe(parcelas);
    TDataSet &docs = DataSetDe(documentos);
    GravarEdicaoPendente(docs);
    GravarEdicaoPendente(ds);
    TControlesDesabilitados controlesDocumentos(docs);
    TControlesDesabilitados controles(ds);
    FiltroParcelasMarcadas filtro(ds);
    std::vector<TParcelaMarcada> marcadas = LerParcelasMarcadas(ds);
    if (marcadas.empty()) throw Excecao(QStringLiteral("Selecione pelo menos uma parcela para efetivar"));
    Validar::DataSetComRegistros(docs, QStringLiteral("Informe pelo menos uma parcela para Renegociação"));
    // The totals are compared before the documents' fields are checked one by one, so a wrong sum
    // is reported ahead of a missing account or due date.
    ValidarTotais(marcadas, docs);
    QList<int> tipos;
    // A code repeated here does no harm, as the cache holds one entry per code.
    for (docs.primeiro(); !docs.eof(); docs.proximo()) tipos << InteiroDe(CampoOuNulo(docs, "doctccod"));
    CarregarTiposCobranca(tipos);
    ValidarDocumentos(docs);
    // Only "DC" documents draw on the invoice's return credit: two of them, of 40.00 and 10.00,
    // ask for 50.00.
    Decimal somaDevolucao;
    for (docs.primeiro(); !docs.eof(); docs.proximo())
        if (ValorTexto(CampoOuNulo(docs, "tctdoc")).trimmed() == QLatin1String("DC")) somaDevolucao += DecimalDe(CampoOuNulo(docs, "docv"));

    // the same lock order as the core entry: box, instalments, invoice, customers
    TTransacaoServico transacao(m_conexao, this);
    VerificarCaixaFechado(Caixa, DataEfetivacao, m_conexao.banco());
    TravarParcelas(marcadas);
    // This is a reference into marcadas, so the vector must not grow or be reordered from here on.
    // The last marked instalment supplies the invoice for the return credit, the company of the
    // movements and the docbolimpresso of the typed documents.
    const TParcelaMarcada &ultima = marcadas.back();
    // Stays 0 when the origin is not an invoice or no "DC" value was typed, and then no credit is
    // consumed below.
    int notaDevolucao = 0;
    if (Origem == OrigemNotaFiscal && somaDevolucao > Decimal(0)) notaDevolucao = TravarCreditoDevolucao(ultima, somaDevolucao);
    TravarCreditoClientes(docs);

    // The order matters. The codes and statuses are set in the dataset first, then the rows are
    // sent, and only after that can the movements update doc and the links name the documents.
    const std::vector<TDocumentoDigitado> gravados = GravarDocumentos(docs, ultima);
    docs.aplicarAtualizacoes();
    LancarMovimentosDocumentos(ultima.empresa, gravados);
    VincularParcelasDocumentos(marcadas, gravados);
    if (notaDevolucao > 0) ConsumirCreditoDevolucao(notaDevolucao, somaDevolucao);
    transacao.confirmar();

    // the typed rows count as written once the transaction that holds them is durable
    if (transacao.propria()) {
        docs.confirmarAtualizacoes();
    } else if (m_conexao.doControlador()) {
        // Inside an outer transaction the commit comes later, when the source may already be gone.
        // QPointer becomes null when its object is destroyed, and the callback then does nothing.
        TControleTransacao::AoConfirmar([f = QPointer<TFonteDados>(documentos)] {
            if (f && f->dataSet()) f->dataSet()->confirmarAtualizacoes();
        });
    }
}

void TServicoEfetivacaoComContas::ValidarTotais(const std::vector<TParcelaMarcada> &parcelas, TDataSet &documentos) const
{
    // A document counts as docv + docdesc - doctroco - doclanccredcli + docbaicredcli. Instalments
    // of 150.00 are matched by a document of 160.00 with 10.00 of change, or by one of 120.00 that
    // uses 30.00 of the customer's credit.
    Decimal somaParcelas;
    for (const TParcelaMarcada &p : parcelas) somaParcelas += p.valor;
    somaParcelas = somaParcelas.arredondadoPar(2);
    Decimal somaDocumentos;
    for (documentos.primeiro(); !documentos.eof(); documentos.proximo())
        somaDocumentos += DecimalDe(CampoOuNulo(documentos, "docv")) + DecimalDe(CampoOuNulo(documentos, "docdesc")) -
                          DecimalDe(CampoOuNulo(documentos, "doctroco")) - DecimalDe(CampoOuNulo(documentos, "doclanccredcli")) +
                          DecimalDe(CampoOuNulo(documentos, "docbaicredcli"));
    const QString textoParcelas = somaParcelas.paraTextoBR(2);
    const QString textoDocumentos = somaDocumentos.paraTextoBR(2);
    // The sums are compared as the user reads them, so a difference that two decimal places do not
    // show refuses nothing.
    if (textoParcelas != textoDocumentos)
        throw Excecao(QStringLiteral("Soma total das parcelas não confere com a soma total dos documentos.Soma Títulos a Efetivar: ") +
                      textoParcelas + QStringLiteral("\r\nSoma Documentos        : ") + textoDocumentos);
}

void TServicoEfetivacaoComContas::ValidarDocumentos(TDataSet &documentos) const
{
    // Throws at the first gap while the dataset still stands on the document at fault, so the
    // field named in the exception belongs to that row.
    auto exigir = [&documentos](bool ok, const char *campo, const char *mensagem) {
        if (!ok) throw TExcecaoDataSet(QString::fromUtf8(mensagem), documentos.localizarCampo(QLatin1String(campo)));
    };
    for (documentos.primeiro(); !documentos.eof(); documentos.proximo()) {
        exigir(CampoOuNulo(documentos, "docdvenc").isValid(), "docdvenc", "Informe a data de vencimento");
        const int tipo = InteiroDe(CampoOuNulo(documentos, "doctccod"));
        exigir(tipo > 0, "doctccod", "Informe o Tipo de Cobrança");
        // Depends on the charge types loaded just before. A code without a row in tc has no kind
        // and is not asked for cheque data.
        if (TipoCobranca(tipo).tipoDocumento == QLatin1String("CH")) {
            exigir(!TextoVazio(CampoOuNulo(documentos, "docnum")), "docnum", "Informe o Documento");
            exigir(InteiroDe(CampoOuNulo(documentos, "docbancod")) > 0, "docbancod", "Informe o Banco");
            exigir(!TextoVazio(CampoOuNulo(documentos, "docag")), "docag", "Informe a Agência");
            exigir(!TextoVazio(CampoOuNulo(documentos, "doccc")), "doccc", "Informe a Conta Corrente");
        }
        // Account and cost centre are asked of every document, whatever its kind, because its
        // movements take them.
        exigir(InteiroDe(CampoOuNulo(documentos, "doc_conta_id")) > 0, "doc_conta_id", "Informe a Conta");
        exigir(InteiroDe(CampoOuNulo(documentos, "doc_cc_id")) > 0, "doc_cc_id", "Informe o Centro de Custos");
    }
}

// The invoice whose return credit the "DC" documents consume (the last marked instalment's),
// locked; a sum above its credit is refused before anything is written.
int TServicoEfetivacaoComContas::TravarCreditoDevolucao(const TParcelaMarcada &ultima, const Decimal &soma)
{
    // The invoice is found through the title, and its lock lasts until the transaction ends, so
    // the credit compared here is still there when ConsumirCreditoDevolucao subtracts it.
    const int nota = ValorInteiro(m_conexao.valor(QStringLiteral("select cprnfcod from cpr where cprcod =:0 and cprempparcod =:1 "),
                                                  QVariantList{ultima.titulo, ultima.empresa}));
    // A title without an invoice leaves the query null, and the test below refuses it with a
    // credit of zero in the message.
    const auto q = nota > 0 ? m_conexao.abrir(QStringLiteral("select nfvlcreddevol from nf where nfcod = :0 for update"), nota) : nullptr;
    const Decimal credito = q && !q->vazia() ? q->decimal(QStringLiteral("nfvlcreddevol")) : Decimal();
    // A credit of 50.00 covers documents of exactly 50.00, while 50.01 is refused.
    if (!q || q->vazia() || credito < soma)
        throw Excecao(QStringLiteral("O valor dos documentos de devolução é maior que o crédito de devolução da nota fiscal."
                                     "\r\nValor Dev. Documentos:%1\r\nCrédito da Nota      :%2")
                          .arg(soma.paraTextoBR(2), credito.paraTextoBR(2)));
    return nota;
}

// The customers whose credit the documents change are locked in code order; a customer that
// does not exist, or a consumption above the customer's credit, is refused before anything
// is written.
void TServicoEfetivacaoComContas::TravarCreditoClientes(TDataSet &documentos)
{
    // Consumption is added up per customer over all the documents: two of 60.00 against a credit
    // of 100.00 are refused, though each alone would pass. Credit that the same documents launch
    // does not raise this limit.
    std::map<int, Decimal> consumo;
    QList<int> clientes;
    for (documentos.primeiro(); !documentos.eof(); documentos.proximo()) {
        const Decimal lanca = DecimalDe(CampoOuNulo(documentos, "doclanccredcli"));
        const Decimal baixa = DecimalDe(CampoOuNulo(documentos, "docbaicredcli"));
        // A document that neither launches nor consumes credit leaves its customer unlocked and
        // unchecked.
        if (lanca <= Decimal(0) && baixa <= Decimal(0)) continue;
        const int cliente = InteiroDe(CampoOuNulo(documentos, "docdevparcod"));
        if (!clientes.contains(cliente)) clientes << cliente;
        if (baixa > Decimal(0)) consumo[cliente] += baixa;
    }
    if (clientes.isEmpty()) return;
    const auto q = m_conexao.abrir(QStringLiteral("select cliparcod, coalesce(clicred, 0) as clicred from cli"
                                                  " where cliparcod = any(:0::integer[]) order by cliparcod for update"),
                                   ArrayInteirosSQL(clientes));
    std::map<int, Decimal> saldo;
    for (q->primeiro(); !q->eof(); q->proximo()) saldo[q->inteiro(QStringLiteral("cliparcod"))] = q->decimal(QStringLiteral("clicred"));
    for (int cliente : clientes) {
        const auto it = saldo.find(cliente);
        // A document without a customer asks for code 0, so it is also refused here unless a
        // customer with that code exists.
        if (it == saldo.end())
            throw Excecao(QStringLiteral("Cliente %1 não encontrado para o lançamento do crédito.").arg(cliente));
        const Decimal usado = consumo.count(cliente) ? consumo[cliente] : Decimal();
        if (usado > it->second)
            throw Excecao(QStringLiteral("Crédito insuficiente do cliente %1.\r\nCrédito do Cliente:%2\r\nValor a Baixar    :%3")
                              .arg(QString::number(cliente), it->second.paraTextoBR(2), usado.paraTextoBR(2)));
    }
}

std::vector<TServicoEfetivacaoComContas::TDocumentoDigitado>
TServicoEfetivacaoComContas::GravarDocumentos(TDataSet &documentos, const TParcelaMarcada &ultima)
{
    // Completes each typed row, books the credit it launches or consumes, and keeps what the later
    // steps need. The credit is written to the database at once, under the locks of
    // TravarCreditoClientes, while the documents' rows wait for the caller to apply the dataset's
    // updates.
    std::vector<TDocumentoDigitado> gravados;
    // One code is drawn per record and the loop takes one per row, so the loop must not meet more
    // rows than were counted.
    const QList<int> codigos = NovosCodigos(QStringLiteral("seq_doc"), documentos.quantidadeRegistros());
    int i = 0;
    auto definir = [&documentos](const char *campo, const QVariant &valor) { documentos.campo(QLatin1String(campo)).definirValor(valor); };
    for (documentos.primeiro(); !documentos.eof(); documentos.proximo()) {
        documentos.editar();
        const int codigo = codigos[i++];
        definir("doccod", codigo);
        definir("docdvenco", documentos.campo(QStringLiteral("docdvenc")).valor());
        for (const char *campo : {"doc_cx_ef", "docefetcxcod", "docdonocxcod"}) definir(campo, Caixa);
        for (const char *campo : {"docefetusuparcod", "docdonousuparcod"}) definir(campo, ParceiroUsuarioLogado);
        for (const char *campo : {"docefetdt", "docdonodt"}) definir(campo, DataEfetivacao);
        definir("doccarcod", Carregamento);
        definir("docbolimpresso", ultima.bolimpresso);
        const int tipo = InteiroDe(CampoOuNulo(documentos, "doctccod"));
        const TTipoCobranca &tc = TipoCobranca(tipo);
        // Cancelling is tested before settling, as in CriarDocumentoParcela, so a charge type with
        // both flags gives "EX". With neither flag docsta stays as the dataset holds it.
        if (tc.cancela) {
            definir("docsta", QStringLiteral("EX"));
            definir("docdsta", DataEfetivacao);
        } else if (tc.baixa) {
            for (const char *campo : {"docdpag", "docdbai", "docdsta"}) definir(campo, DataEfetivacao);
            definir("docsta", QStringLiteral("BA"));
        }
        const int devedor = InteiroDe(CampoOuNulo(documentos, "docdevparcod"));
        const Decimal lanca = DecimalDe(CampoOuNulo(documentos, "doclanccredcli"));
        const Decimal baixa = DecimalDe(CampoOuNulo(documentos, "docbaicredcli"));
        // Launched credit raises the balance and leaves a "C" row; consumed credit lowers it and
        // leaves a "D" row. From a balance of 100.00, a document that launches 30.00 and consumes
        // 20.00 leaves 110.00 and two rows in clicred.
        for (const auto &[valor, sinal, tipoCredito] : {std::make_tuple(lanca, '+', "C"), std::make_tuple(baixa, '-', "D")}) {
            if (valor <= Decimal(0)) continue;
            // Only the sign, one of the two literals above, goes into the text; the amount is a
            // bound value.
            m_conexao.executar(QStringLiteral("update cli set clicred = coalesce(clicred, 0) %1 :0 where cliparcod =:1 ").arg(QChar::fromLatin1(sinal)),
                               QVariantList{Valor(valor), devedor});
            m_conexao.executar(QStringLiteral("insert into clicred (clicredcod, clicredcliparcod, clicredv, clicreddlanc, clicredfunparcod,"
                                              " clicredtipo, clicredobs, clicreddoccod) values (nextval('seq_clicred'),:0,:1,:2,:3,:4,:5,:6)"),
                               QVariantList{devedor, Valor(valor), DataEfetivacao, ParceiroUsuarioLogado, QString::fromLatin1(tipoCredito), kObsCredito, codigo});
        }
        documentos.gravar();
        // Read after the row was posted, so the status copied is the one chosen above and not the
        // one typed.
        TDocumentoDigitado d;
        d.codigo = codigo;
        d.tipoCobranca = tipo;
        d.status = ValorTexto(CampoOuNulo(documentos, "docsta")).trimmed();
        d.valor = DecimalDe(CampoOuNulo(documentos, "docv"));
        d.troco = DecimalDe(CampoOuNulo(documentos, "doctroco"));
        d.numero = CampoOuNulo(documentos, "docnum");
        d.conta = CampoOuNulo(documentos, "doc_conta_id");
        d.centroCusto = CampoOuNulo(documentos, "doc_cc_id");
        gravados.push_back(d);
    }
    return gravados;
}

// The change given back leaves the box on the change account; a document settled on a charge
// type that posts enters it on the document's own account. Both carry the document's cost
// centre. Then the document's history: LA first when it was born settled or cancelled.
void TServicoEfetivacaoComContas::LancarMovimentosDocumentos(int empresa, const std::vector<TDocumentoDigitado> &documentos)
{
    // Read once for all the documents. When the company has no change account set, the debit is
    // stored with a null account.
    const QVariant contaTroco = m_conexao.valor(QStringLiteral("select confcontatroco from conf where confempparcod = :0"), empresa);
    const QDate hoje = DataEfetivacao.date();
    for (const TDocumentoDigitado &d : documentos) {
        const TTipoCobranca &tc = TipoCobranca(d.tipoCobranca);
        // The change is posted before the credit, and each call points doccxmvcod at its own
        // movement, so a document with both ends up pointing at the credit. One of 160.00 with
        // 10.00 of change gives a debit of 10.00 and a credit of 160.00.
        if (d.troco > Decimal(0))
            LancarMovimentoEfetivacao(empresa, d.codigo, contaTroco, d.centroCusto, d.numero, QStringLiteral("D"), d.troco, hoje);
        // The status is tested along with the flags, so a document that was cancelled posts no
        // value even when its charge type also settles and posts.
        if (d.status == QLatin1String("BA") && tc.baixa && tc.lancaCaixa)
            LancarMovimentoEfetivacao(empresa, d.codigo, d.conta, d.centroCusto, d.numero, QStringLiteral("C"), d.valor, hoje);
        if (d.status == QLatin1String("BA") || d.status == QLatin1String("EX"))
            m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod)"
                                              " values (:0,:1,'LA',:2,:3), (:4,:5,:6,:7,:8)"),
                               QVariantList{empresa, d.codigo, DataEfetivacao, ParceiroUsuarioLogado, empresa, d.codigo, d.status,
                                            DataEfetivacao, ParceiroUsuarioLogado});
        else
            m_conexao.executar(QStringLiteral("insert into docs (docsdocempparcod,docsdoccod,docsdocsta,docsd,docsfunparcod) values (:0,:1,:2,:3,:4)"),
                               QVariantList{empresa, d.codigo, d.status, DataEfetivacao, ParceiroUsuarioLogado});
    }
}

void TServicoEfetivacaoComContas::VincularParcelasDocumentos(const std::vector<TParcelaMarcada> &parcelas,
                                                            const std::vector<TDocumentoDigitado> &documentos)
{
    // Each instalment is linked to each document, as the documents pay the instalments together
    // and not one by one: three instalments and two documents give six links and three changes of
    // status.
    for (const TParcelaMarcada &p : parcelas) {
        for (const TDocumentoDigitado &d : documentos)
            m_conexao.executar(QStringLiteral("insert into cde (cdecprpgcprempparcod,cdecprpgcprcod,cdecprpgcod,cdedoccod) values (:0,:1,:2,:3)"),
                               QVariantList{p.empresa, p.titulo, p.numero, d.codigo});
        m_conexao.executar(QStringLiteral("update cprpg set cprpgsta='E' where cprpgcprempparcod=:0 and cprpgcprcod=:1 and cprpgcod=:2"),
                           QVariantList{p.empresa, p.titulo, p.numero});
    }
    // Runs after the loop, when the last instalment is "E" too, so a title with several marked
    // instalments is judged on their final state.
    MarcarTitulosQuitados(parcelas);
}

void TServicoEfetivacaoComContas::ConsumirCreditoDevolucao(int notaFiscal, const Decimal &soma)
{
    // The amount is taken off the stored value. TravarCreditoDevolucao has locked this row and
    // found its credit to be at least soma, so the result does not fall below zero.
    m_conexao.executar(QStringLiteral("update nf set nfvlcreddevol = nfvlcreddevol - :0 where nfcod = :1"), QVariantList{Valor(soma), notaFiscal});
}
