/*
 * Holds one company's settings row as an open query and converts its columns to typed values. The
 * accessors generated in the header reach the row through valor and the ler functions.
 */
#include "shell/QueryConf.h"

#include "framework/core/Excecao.h"

void TQueryConf::abrir(int empresa, TBancoDados *banco)
{
    // Built and opened in a local first: if that raises, the former row and company stay in place.
    auto q = std::make_unique<TConsulta>(QStringLiteral("select * from conf where confempparcod = :0"), banco);
    q->definirParametros(empresa);
    q->abrir();
    m_consulta = std::move(q);
    m_empresa = empresa;
}

void TQueryConf::fechar()
{
    m_consulta.reset();
    m_empresa = 0;
}

QStringList TQueryConf::colunas()
{
    static const QStringList lista = [] {
        QStringList l;
// Turns each column name into text, so this list and the accessors come from the same macro and
// cannot drift apart.
#define ZV_NOME_CONF(tipo, coluna) l << QStringLiteral(#coluna);
        ZV_COLUNAS_CONF(ZV_NOME_CONF)
#undef ZV_NOME_CONF
        return l;
    }();
    return lista;
}

QVariant TQueryConf::valor(const QString &coluna) const
{
    if (!possuiRegistro()) return {};
    const int i = m_consulta->indiceColuna(coluna);
    // An unknown column raises only when there is a row; without one the line above has already
    // returned an empty value.
    if (i < 0) throw ErroBanco(QStringLiteral("Field '%1' not found").arg(coluna));
    return m_consulta->valor(i);
}

Decimal TQueryConf::lerValor(const QString &c) const
{
    const QVariant v = valor(c);
    // Anything that is not a Decimal, an absent row included, reads as the default Decimal.
    return v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>() : Decimal();
}

QDate TQueryConf::lerData(const QString &c) const
{
    const QVariant v = valor(c);
    return v.isValid() ? v.toDate() : DataVazia();
}

QTime TQueryConf::lerHora(const QString &c) const
{
    const QVariant v = valor(c);
    return v.isValid() ? v.toTime() : QTime(0, 0);
}

QString TQueryConf::textoExibicao(const QString &coluna) const
{
    const QVariant v = valor(coluna);
    // Tested before the other cases, so the plain password does not reach the last line.
    if (EhColunaSenhaPar(coluna)) return SenhaPar(v.toString()).mascarada();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().paraTexto();
    return v.toString();
}
