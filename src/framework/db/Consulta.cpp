#include "framework/db/Consulta.h"
#include "framework/db/TextoValorSQL.h"

#include "framework/db/BancoDados.h"
#include "framework/db/ControleTransacao.h"
#include "framework/core/Excecao.h"
#include "framework/db/ParametrosSQL.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstring>
#include <QVarLengthArray>
#include <QTime>
#include <libpq-fe.h>

namespace {

// Server type oids (pg_type.h)
constexpr Oid BOOLOID = 16, BYTEAOID = 17, INT8OID = 20, INT2OID = 21, INT4OID = 23, OIDOID = 26,
              FLOAT4OID = 700, FLOAT8OID = 701, NUMERICOID = 1700, DATEOID = 1082, TIMEOID = 1083,
              TIMESTAMPOID = 1114, TIMESTAMPTZOID = 1184, MONEYOID = 790;

TipoCampo tipoDoOid(Oid o)
{
    switch (o) {
    case BOOLOID: return TipoCampo::Logico;
    case BYTEAOID: return TipoCampo::Binario;
    case INT2OID:
    case INT4OID:
    case OIDOID: return TipoCampo::Inteiro;
    case INT8OID: return TipoCampo::Grande;
    case FLOAT4OID:
    case FLOAT8OID: return TipoCampo::Real;
    case NUMERICOID:
    case MONEYOID: return TipoCampo::Decimal;
    case DATEOID: return TipoCampo::Data;
    case TIMEOID: return TipoCampo::Hora;
    case TIMESTAMPOID:
    case TIMESTAMPTZOID: return TipoCampo::DataHora;
    default: return TipoCampo::Texto;
    }
}

QDateTime converterDataHora(const char *s)
{
    QString t = QString::fromLatin1(s);
    // "2024-03-15 10:20:30.123456-03" -> drop the zone, keep local wall time
    qsizetype zona = -1;
    for (qsizetype i = 10; i < t.size(); ++i)
        if (t[i] == u'+' || t[i] == u'-') { zona = i; break; }
    if (zona > 0) t.truncate(zona);
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
    return d;
}

// A timestamp read becomes a local-time QDateTime, whose offset Qt asks the C library for
// under one lock of the whole process, the C library checking the zone's file each time: a
// list of thousands of rows paid it per cell, and sessions of one process reading lists at
// once (the stations of the load benchmark, a window's parallel cursors) queued on that lock.
// A list repeats its timestamps (due dates at midnight, the rows one statement wrote), so each
// thread keeps the texts it converted last, the same text giving the same value; bounded, it
// starts again when full.
QDateTime lerDataHora(const char *s)
{
    constexpr qsizetype kLembrados = 512;
    thread_local QHash<QByteArray, QDateTime> lembrados;
    const qsizetype tamanho = qsizetype(strlen(s));
    const auto achado = lembrados.constFind(QByteArray::fromRawData(s, tamanho));
    if (achado != lembrados.cend()) return achado.value();
    if (lembrados.size() >= kLembrados) lembrados.clear();
    QDateTime d = converterDataHora(s);
    lembrados.insert(QByteArray(s, tamanho), d);
    return d;
}

struct ValorParam {
    QByteArray dados;
    bool nulo = false;
    bool binario = false;
    Oid tipo = 0;
};

ValorParam paraParametro(const QVariant &v)
{
    ValorParam p;
    if (!v.isValid() || v.isNull()) {
        p.nulo = true;
        return p;
    }
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        p.dados = v.value<Decimal>().paraTexto().toUtf8();
        return p;
    }
    switch (v.metaType().id()) {
    case QMetaType::Bool: p.dados = v.toBool() ? "t" : "f"; break;
    case QMetaType::Int: p.dados = QByteArray::number(v.toInt()); break;
    case QMetaType::LongLong: p.dados = QByteArray::number(v.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: p.dados = QByteArray::number(v.toDouble(), 'g', 17); break;
    case QMetaType::QDate: p.dados = v.toDate().toString(Qt::ISODate).toLatin1(); break;
    case QMetaType::QTime: p.dados = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1(); break;
    case QMetaType::QDateTime: p.dados = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1(); break;
    case QMetaType::QByteArray:
        p.dados = v.toByteArray();
        p.binario = true;
        p.tipo = BYTEAOID;
        break;
    default: p.dados = v.toString().toUtf8(); break;
    }
    return p;
}

// A statement text in the server's form ($1 ...), as UTF-8, the names of its placeholders and
// the value each one takes.
struct TextoConvertido {
    QByteArray texto;
    QStringList nomes;
    QList<int> valores;
    bool numerados = true;
    int valoresNumerados = 0;
};

// The same texts come back all the time: each is converted once per thread.
const TextoConvertido &Convertido(const QString &sql)
{
    thread_local QHash<QString, TextoConvertido> cache;
    auto it = cache.constFind(sql);
    if (it != cache.constEnd()) return *it;
    if (cache.size() >= 4096) cache.clear();
    SQLConvertido conv = ConverterParametros(sql);
    return *cache.insert(sql, TextoConvertido{conv.sql.toUtf8(), std::move(conv.nomes), std::move(conv.valores), conv.numerados,
                                              conv.valoresNumerados});
}

// The server's text of a numeric value ("-1234.5678"): the digits straight into a Decimal,
// rounded as Decimal::tentarLer rounds (one guard digit past its places). Anything else
// (NaN, a money text) answers false and is read by the general path.
bool LerNumericoServidor(const char *s, Decimal &saida)
{
    bool neg = false;
    if (*s == '-') {
        neg = true;
        ++s;
    }
    __int128 inteiro = 0, frac = 0;
    int casasFrac = 0;
    bool algumDigito = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        if (__builtin_mul_overflow(inteiro, 10, &inteiro)) return false;
        inteiro += *s - '0';
        algumDigito = true;
    }
    if (*s == '.') {
        for (++s; *s >= '0' && *s <= '9'; ++s) {
            algumDigito = true;
            if (casasFrac < Decimal::Casas) {
                frac = frac * 10 + (*s - '0');
                ++casasFrac;
            } else if (casasFrac == Decimal::Casas) {
                if (*s >= '5') frac += 1;
                ++casasFrac;
            }
        }
    }
    if (*s != '\0' || !algumDigito) return false;
    __int128 m;
    if (__builtin_mul_overflow(inteiro, Decimal::escala(), &m)) return false;
    for (int k = std::min(casasFrac, int(Decimal::Casas)); k < Decimal::Casas; ++k) frac *= 10;
    m += frac;
    saida = Decimal::deMantissa(neg ? -m : m);
    return true;
}

} // namespace

std::optional<QString> TextoValorSQL(const QVariant &v)
{
    const ValorParam p = paraParametro(v);
    if (p.nulo) return std::nullopt;
    return QString::fromUtf8(p.dados);
}

QDate DataVazia() { return QDate(1500, 1, 1); }
bool EhDataVazia(const QDate &d) { return !d.isValid() || d == QDate(1500, 1, 1) || d == QDate(1899, 12, 30); }

TConsulta::TConsulta(TBancoDados *banco) : m_banco(banco ? banco : TControleTransacao::ObterDatabase()) {}

TConsulta::TConsulta(const QString &sql, TBancoDados *banco) : TConsulta(banco) { definirSQL(sql); }

TConsulta::TConsulta(TConsulta &&o) noexcept
    : m_banco(o.m_banco), m_sql(std::move(o.m_sql)), m_valores(std::move(o.m_valores)),
      m_definidos(std::move(o.m_definidos)), m_res(o.m_res), m_linha(o.m_linha), m_nomesColunas(std::move(o.m_nomesColunas))
{
    o.m_res = nullptr;
}

TConsulta::~TConsulta() { fechar(); }

void TConsulta::definirSQL(const QString &sql)
{
    fechar();
    m_sql = sql;
    m_valores.clear();
    m_definidos.clear();
}

void TConsulta::definirParametros(const QVariant &argumentos)
{
    m_valores.clear();
    m_definidos.clear();
    if (argumentos.metaType().id() == QMetaType::QVariantList) {
        m_valores = argumentos.toList();
        m_definidos = QList<bool>(m_valores.size(), true);
    } else if (quantidadeParametros() > 0) {
        m_valores << argumentos;
        m_definidos << true;
    }
}

void TConsulta::definirParametro(int indice, const QVariant &valor)
{
    if (indice >= m_valores.size()) {
        m_valores.resize(indice + 1);
        m_definidos.resize(indice + 1, false);
    }
    m_valores[indice] = valor;
    m_definidos[indice] = true;
}

int TConsulta::quantidadeParametros() const { return int(Convertido(m_sql).nomes.size()); }

void TConsulta::abrir()
{
    if (ativa()) return;
    executar();
}

void TConsulta::executar() { executarNoServidor(false); }

void TConsulta::executarEConfirmar() { executarNoServidor(true); }

namespace {

// The statement and "commit" in the connection's pipeline, one round trip: the statement's
// result, then the commit's (skipped by the server when the statement failed). The commit's
// failure comes back in `erroConfirmacao` (null when it went through or never ran).
PGresult *ExecutarEmPipeline(PGconn *c, const QByteArray &texto, int n, const Oid *tipos, const char *const *valores,
                             const int *tamanhos, const int *formatos, PGresult *&erroConfirmacao)
{
    erroConfirmacao = nullptr;
    if (!PQenterPipelineMode(c)) return nullptr;
    PGresult *r = nullptr;
    if (PQsendQueryParams(c, texto.constData(), n, tipos, valores, tamanhos, formatos, 0)
        && PQsendQueryParams(c, "commit", 0, nullptr, nullptr, nullptr, nullptr, 0) && PQpipelineSync(c)) {
        // each query's results end with a null; the sync's own result closes the pipeline
        int consulta = 0;
        for (;;) {
            PGresult *x = PQgetResult(c);
            if (!x) {
                if (++consulta > 2) break;
                continue;
            }
            const ExecStatusType st = PQresultStatus(x);
            if (st == PGRES_PIPELINE_SYNC) {
                PQclear(x);
                break;
            }
            if (consulta == 0 && !r) r = x;
            else if (consulta == 1 && st == PGRES_FATAL_ERROR && !erroConfirmacao) erroConfirmacao = x;
            else PQclear(x);
        }
    }
    PQexitPipelineMode(c);
    return r;
}

} // namespace

void TConsulta::executarNoServidor(bool confirmar)
{
    fechar();
    if (!m_banco) throw ErroBanco(QStringLiteral("Banco de dados não definido."));
    const TextoConvertido &conv = Convertido(m_sql);
    const qsizetype n = conv.nomes.size();
    // by number: the values its numbers name, every one given; otherwise in the order the marks stand
    bool porNumero = conv.numerados && m_valores.size() == conv.valoresNumerados;
    for (qsizetype i = 0; porNumero && i < n; ++i) porNumero = m_definidos[conv.valores[i]];
    if (!porNumero && m_valores.size() > n)
        throw ErroBanco(QStringLiteral("Parâmetros em excesso para o comando."), {}, m_sql);
    // on the stack for the usual few values: a short statement costs little more than its round trip
    QVarLengthArray<ValorParam, 16> params(n);
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype fonte = -1;
        if (porNumero) fonte = conv.valores[i];
        else if (i < m_valores.size() && m_definidos[i]) fonte = i;
        else {
            // a repeated name takes the value of its first occurrence
            for (qsizetype k = 0; k < i && k < m_valores.size(); ++k)
                if (conv.nomes[k] == conv.nomes[i] && m_definidos[k]) { fonte = k; break; }
        }
        if (fonte < 0)
            throw ErroBanco(QStringLiteral("Parâmetro ':%1' sem valor.").arg(conv.nomes[i]), {}, m_sql);
        params[i] = paraParametro(m_valores[fonte]);
    }
    QVarLengthArray<const char *, 16> valores(n);
    QVarLengthArray<int, 16> tamanhos(n);
    QVarLengthArray<int, 16> formatos(n);
    QVarLengthArray<Oid, 16> tipos(n);
    for (qsizetype i = 0; i < n; ++i) {
        valores[i] = params[i].nulo ? nullptr : params[i].dados.constData();
        tamanhos[i] = int(params[i].dados.size());
        formatos[i] = params[i].binario ? 1 : 0;
        tipos[i] = params[i].tipo;
    }
    PGconn *c = m_banco->pg();
    const QByteArray texto = conv.texto;   // shared: the cache may drop it while the statement runs
    PGresult *erroConfirmacao = nullptr;
    // prepared on the link from its second run on (see TComandosPreparados); with its commit,
    // unnamed in the pipeline
    PGresult *r = confirmar ? ExecutarEmPipeline(c, texto, int(n), tipos.data(), valores.data(), tamanhos.data(), formatos.data(),
                                                 erroConfirmacao)
                            : m_banco->preparados().executar(c, texto, int(n), tipos.data(), valores.data(), tamanhos.data(),
                                                             formatos.data());
    ExecStatusType st = PQresultStatus(r);
    if (erroConfirmacao && (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)) {
        // the statement ran and its commit failed: the commit's error is the one to raise
        PQclear(r);
        r = erroConfirmacao;
        erroConfirmacao = nullptr;
        st = PQresultStatus(r);
    }
    PQclear(erroConfirmacao);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        QString erro = QString::fromUtf8(PQresultErrorMessage(r ? r : nullptr)).trimmed();
        if (erro.isEmpty()) erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        QString estado = r ? QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
        if (erro.startsWith(QLatin1String("ERROR:"))) erro = erro.mid(6).trimmed();
        PQclear(r);
        if (PQstatus(c) == CONNECTION_BAD)
            throw ErroConexaoPerdida(QStringLiteral("No response from the backend: ") + erro, estado, m_sql);
        if (estado == QLatin1String("57P01"))
            throw ErroConexaoPerdida(QStringLiteral("this connection has been terminated by the administrator"), estado, m_sql);
        throw ErroBanco(erro, estado, m_sql);
    }
    m_res = r;
    m_linha = 0;
}

void TConsulta::fechar()
{
    if (m_res) PQclear(m_res);
    m_res = nullptr;
    m_linha = 0;
    m_nomesColunas.clear();
}

int TConsulta::quantidadeLinhas() const { return m_res ? PQntuples(m_res) : 0; }
int TConsulta::quantidadeColunas() const { return m_res ? PQnfields(m_res) : 0; }

int TConsulta::linhasAfetadas() const
{
    if (!m_res) return 0;
    const char *s = PQcmdTuples(m_res);
    return s && *s ? atoi(s) : 0;
}

QString TConsulta::nomeColuna(int coluna) const { return m_res ? QString::fromUtf8(PQfname(m_res, coluna)) : QString(); }

namespace {

char16_t MinusculaAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

// 1: equal ignoring case; 0: different; -1: a letter beyond ASCII (left to QString::compare)
int IguaisAscii(const QString &a, const QString &b)
{
    // case folding keeps the length, so texts of two lengths never match
    if (a.size() != b.size()) return 0;
    int r = 1;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const char16_t x = a.at(k).unicode(), y = b.at(k).unicode();
        if (x >= 0x80 || y >= 0x80) return -1;
        if (r == 1 && MinusculaAscii(x) != MinusculaAscii(y)) r = 0;
    }
    return r;
}

} // namespace

int TConsulta::indiceColuna(const QString &nome) const
{
    if (!m_res) return -1;
    // the result's names read once: a row loop asks for them by name on every row
    if (m_nomesColunas.isEmpty()) {
        const int n = PQnfields(m_res);
        m_nomesColunas.reserve(n);
        for (int i = 0; i < n; ++i) m_nomesColunas << QString::fromUtf8(PQfname(m_res, i));
    }
    // plain names (the usual case) compared letter by letter, without Unicode case folding
    for (qsizetype i = 0; i < m_nomesColunas.size(); ++i) {
        const int iguais = IguaisAscii(nome, m_nomesColunas.at(i));
        if (iguais == 1 || (iguais < 0 && nome.compare(m_nomesColunas.at(i), Qt::CaseInsensitive) == 0)) return int(i);
    }
    return -1;
}

int TConsulta::colunaObrigatoria(const QString &nome) const
{
    int i = indiceColuna(nome);
    if (i < 0) throw ErroBanco(QStringLiteral("Field '%1' not found").arg(nome), {}, m_sql);
    return i;
}

TipoCampo TConsulta::tipoColuna(int coluna) const { return m_res ? tipoDoOid(PQftype(m_res, coluna)) : TipoCampo::Outro; }

bool TConsulta::nulo(int coluna) const
{
    if (!m_res || eof()) return true;
    return PQgetisnull(m_res, m_linha, coluna);
}

QVariant TConsulta::valor(int coluna) const
{
    if (nulo(coluna)) return {};
    const char *s = PQgetvalue(m_res, m_linha, coluna);
    switch (tipoColuna(coluna)) {
    case TipoCampo::Logico: return QVariant(s[0] == 't');
    case TipoCampo::Inteiro: return QVariant(atoi(s));
    case TipoCampo::Grande: return QVariant(qlonglong(atoll(s)));
    case TipoCampo::Real: return QVariant(QByteArray(s).toDouble());
    case TipoCampo::Decimal: {
        Decimal d;
        if (PQftype(m_res, coluna) == NUMERICOID && LerNumericoServidor(s, d)) return QVariant::fromValue(d);
        if (!Decimal::tentarLer(QString::fromLatin1(s).remove(u'$'), d)) return {};
        return QVariant::fromValue(d);
    }
    case TipoCampo::Data: return QVariant(QDate::fromString(QString::fromLatin1(s), Qt::ISODate));
    case TipoCampo::Hora: {
        QTime t = QTime::fromString(QString::fromLatin1(s), Qt::ISODateWithMs);
        return QVariant(t.isValid() ? t : QTime::fromString(QString::fromLatin1(s), Qt::ISODate));
    }
    case TipoCampo::DataHora: return QVariant(lerDataHora(s));
    case TipoCampo::Binario: {
        size_t tam = 0;
        unsigned char *b = PQunescapeBytea(reinterpret_cast<const unsigned char *>(s), &tam);
        QByteArray a(reinterpret_cast<const char *>(b), qsizetype(tam));
        PQfreemem(b);
        return QVariant(a);
    }
    default: return QVariant(QString::fromUtf8(s));
    }
}

QVariant TConsulta::vazioDoTipo(TipoCampo tipo)
{
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Binario: return QVariant(QString());
    case TipoCampo::Inteiro: return QVariant(0);
    case TipoCampo::Grande: return QVariant(qlonglong(0));
    case TipoCampo::Real: return QVariant(0.0);
    case TipoCampo::Decimal: return QVariant::fromValue(Decimal());
    case TipoCampo::Logico: return QVariant(false);
    case TipoCampo::Data: return QVariant(DataVazia());
    case TipoCampo::Hora: return QVariant(QTime(0, 0));
    case TipoCampo::DataHora: return QVariant(QDateTime(DataVazia(), QTime(0, 0)));
    default: return {};
    }
}

QVariant TConsulta::valorOuVazio(int coluna) const
{
    return nulo(coluna) ? vazioDoTipo(tipoColuna(coluna)) : valor(coluna);
}

namespace {
// a one-letter text ("S", "N", "X"), shared instead of allocated on every row
QString textoDoServidor(const char *s)
{
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == 0 || c >= 0x80 || s[1] != '\0') return QString::fromUtf8(s);
    static const auto letras = [] {
        std::array<QString, 0x80> a;
        for (int i = 1; i < 0x80; ++i) a[size_t(i)] = QString(QChar(char16_t(i)));
        return a;
    }();
    return letras[c];
}
} // namespace

QString TConsulta::texto(int coluna) const
{
    if (tipoColuna(coluna) == TipoCampo::Texto) return nulo(coluna) ? QString() : textoDoServidor(PQgetvalue(m_res, m_linha, coluna));
    QVariant v = valor(coluna);
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().paraTexto();
    return v.toString();
}
int TConsulta::inteiro(int coluna) const
{
    if (tipoColuna(coluna) == TipoCampo::Inteiro) return nulo(coluna) ? 0 : atoi(PQgetvalue(m_res, m_linha, coluna));
    QVariant v = valor(coluna);
    if (v.metaType() == QMetaType::fromType<Decimal>()) return int(v.value<Decimal>().parteInteira());
    return v.toInt();
}
qlonglong TConsulta::grande(const QString &nome) const
{
    QVariant v = valor(nome);
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().parteInteira();
    return v.toLongLong();
}
Decimal TConsulta::decimal(int coluna) const
{
    if (nulo(coluna)) return Decimal();
    Decimal d;
    if (PQftype(m_res, coluna) == NUMERICOID && LerNumericoServidor(PQgetvalue(m_res, m_linha, coluna), d)) return d;
    QVariant v = valor(coluna);
    if (!v.isValid()) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    Decimal::tentarLer(v.toString(), d);
    return d;
}
bool TConsulta::logico(const QString &nome) const { return valor(nome).toBool(); }
QDate TConsulta::data(int coluna) const
{
    QVariant v = valor(coluna);
    if (!v.isValid()) return DataVazia();
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QDateTime TConsulta::dataHora(int coluna) const
{
    QVariant v = valor(coluna);
    if (!v.isValid()) return QDateTime(DataVazia(), QTime(0, 0));
    return v.metaType().id() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}
