/*
 * Runs one SQL statement per call on a TConsulta and gives back a value, a yes or no, a row count
 * or the open query itself. The routines build the query, bind the arguments if they take any, and
 * then open or execute it. Opening through AbrirTabela adds the wait cursor and rewraps errors;
 * the routines that call abrir or executar directly let the query's own errors through unchanged.
 * The converters at the end read a QVariant answer, testing for Decimal by its metatype before
 * falling back on Qt's conversions.
 */
#include "framework/db/ConsultasSQL.h"

#include "framework/data/DataSet.h"
#include "framework/core/Excecao.h"

#include <QApplication>
#include <QCursor>
#include <QThread>

namespace {
// Wraps the whole list in one QVariant, so {7, "x"} binds 7 to :0 and "x" to :1.
QVariant lista(std::initializer_list<QVariant> a) { return QVariant(QVariantList(a)); }

// The wait cursor while a statement runs, shown by the GUI thread only. The application's
// cursor stack is the GUI's and holds no lock: a worker thread (a station, the ROI upload, an
// NF-e or CT-e send) pushing and popping it would race the GUI thread and every other worker
// on that list and corrupt the heap. A worker's statements run without a cursor.
class CursorEspera {
public:
    CursorEspera()
    {
        const QCoreApplication *app = QCoreApplication::instance();
        // The cast also gives null without an application object or with a console one, so no
        // cursor is touched there.
        if (qobject_cast<const QApplication *>(app) && QThread::currentThread() == app->thread()) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_ativo = true;
        }
    }
    ~CursorEspera()
    {
        // Pops only what this object pushed, also when an exception unwinds the scope.
        if (m_ativo) QApplication::restoreOverrideCursor();
    }

private:
    bool m_ativo = false;
};
} // namespace

QVariant SelecionarValor(const QString &sql, const QVariant &argumentos) { return SelecionarValorEm(nullptr, sql, argumentos); }

QVariant SelecionarValorEm(TBancoDados *banco, const QString &sql, const QVariant &argumentos)
{
    TConsulta q(sql, banco);
    q.definirParametros(argumentos);
    AbrirTabela(q);
    q.primeiro();
    const int n = q.quantidadeColunas();
    if (n <= 1) {
        if (n == 0) return {};
        return q.eof() ? TConsulta::vazioDoTipo(q.tipoColuna(0)) : q.valorOuVazio(0);
    }
    // Several columns give a list of n elements even without a row, so callers can index it
    // unchecked.
    QVariantList r;
    for (int i = 0; i < n; ++i) r << (q.eof() ? TConsulta::vazioDoTipo(q.tipoColuna(i)) : q.valorOuVazio(i));
    return r;
}
QVariant SelecionarValor(const QString &sql, std::initializer_list<QVariant> a) { return SelecionarValor(sql, lista(a)); }

bool ExisteRegistro(const QString &sql, const QVariant &argumentos)
{
    TConsulta q(sql);
    q.definirParametros(argumentos);
    q.abrir();
    return q.quantidadeLinhas() > 0;
}
bool ExisteRegistro(const QString &sql, std::initializer_list<QVariant> a) { return ExisteRegistro(sql, lista(a)); }

std::unique_ptr<TConsulta> AbrirConsulta(const QString &sql, const QVariant &argumentos)
{
    auto q = std::make_unique<TConsulta>(sql);
    q->definirParametros(argumentos);
    q->abrir();
    return q;
}
std::unique_ptr<TConsulta> AbrirConsulta(const QString &sql, std::initializer_list<QVariant> a) { return AbrirConsulta(sql, lista(a)); }

int ExecutarComando(const QString &sql, const QVariant &argumentos)
{
    TConsulta q(sql);
    q.definirParametros(argumentos);
    q.executar();
    return q.linhasAfetadas();
}
int ExecutarComando(const QString &sql, std::initializer_list<QVariant> a) { return ExecutarComando(sql, lista(a)); }

std::unique_ptr<TConsulta> CriarConsultaAberta(const QString &sql)
{
    auto q = std::make_unique<TConsulta>(sql);
    AbrirTabela(*q);
    return q;
}

namespace {
template <class Consulta>
bool AbrirComAviso(Consulta &consulta)
{
    // An open query is left as it is, with its rows and cursor position; it is not run again.
    if (consulta.ativo()) return true;
    CursorEspera espera;
    try {
        consulta.abrir();
    } catch (const ErroConexaoPerdida &) {
        // Keeps the exception's type, which ExecutarRepetindo tests to avoid repeating work on a
        // lost connection.
        throw;
    } catch (const Excecao &e) {
        // The sqlstate survives the wrapping, so ErroDeConcorrencia still recognises 40P01 and
        // 40001; an error that is no ErroBanco gets an empty one.
        const ErroBanco *eb = dynamic_cast<const ErroBanco *>(&e);
        throw ErroBanco(QStringLiteral("Erro na abertura da tabela\r\n\r\n") + e.mensagem() + QStringLiteral("\r\n\r\n") + consulta.sql(),
                        eb ? eb->sqlstate() : QString(), consulta.sql());
    }
    return true;
}

// TConsulta says "ativa"; the dataset "ativo".
struct ConsultaAberta {
    TConsulta &q;
    bool ativo() const { return q.ativa(); }
    void abrir() { AbrirDataSet(q); }
    const QString &sql() const { return q.sql(); }
};
} // namespace

bool AbrirTabela(TConsulta &consulta)
{
    ConsultaAberta c{consulta};
    return AbrirComAviso(c);
}

bool AbrirTabela(TDataSet &dataSet) { return AbrirComAviso(dataSet); }

void AbrirDataSet(TConsulta &consulta) { consulta.abrir(); }

QString ValorTexto(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().paraTexto();
    return v.toString();
}

// Returns the original variant, not the converted number: "12" stays text, while 0, -3 or "abc"
// give null.
QVariant CodigoOuNulo(const QVariant &codigo) { return ValorInteiro(codigo) > 0 ? codigo : QVariant(); }

int ValorInteiro(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return int(v.value<Decimal>().parteInteira());
    // Trims first, so " 42 " gives 42; empty or non-numeric text gives 0.
    if (v.metaType().id() == QMetaType::QString) return v.toString().trimmed().toInt();
    return v.toInt();
}

Decimal ValorDecimal(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    if (!v.isValid() || v.isNull()) return {};
    Decimal d;
    // Other kinds are read through their text, an int 7 as "7".
    Decimal::tentarLer(v.toString(), d);
    return d;
}
