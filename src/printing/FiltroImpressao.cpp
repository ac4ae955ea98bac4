/*
 * Turns the raw parameters of a print key into checked lists of codes, and those into SQL
 * conditions with bound arrays. A single table of accepted names per key drives the checks, so a
 * new key or name is admitted by adding it there. Checking comes first and raises on the first bad
 * pair; condicao works afterwards on what was kept, skipping names that filter nothing.
 */
#include "printing/FiltroImpressao.h"

#include "framework/core/Excecao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"
#include "logistics/maps/DadosMapaTexto.h"

namespace {

const QMap<QString, QStringList> &nomesPorChave()
{
    static const QMap<QString, QStringList> mapa{
        {QStringLiteral("RASCUNHO_NF"), {QStringLiteral("P_CARCOD"), QStringLiteral("P_NFCOD"), QStringLiteral("P_PVCOD"), QStringLiteral("P_STA")}},
        {QStringLiteral("MAPA_SEP_CAR"), {QStringLiteral("P_CARCOD"), QStringLiteral("P_EMP")}},
        {QStringLiteral("MAPA_SEP_PED"), {QStringLiteral("P_PVCOD")}},
        {QStringLiteral("PEDIDO_VENDA"), {QStringLiteral("P_PVCOD"), QStringLiteral("P_EMP"), QStringLiteral("P_USU")}},
        {QStringLiteral("ROMANEIO"), {QStringLiteral("P_CARCOD")}},
    };
    return mapa;
}

QString textoPar(const QString &nome, const QString &valor) { return nome + QLatin1Char('=') + valor; }

} // namespace

// Asking for one code on a name that holds several raises instead of picking the first, so a
// layout made for a single record cannot print just part of the selection unnoticed.
int TFiltroImpressao::codigo(const QString &nome) const
{
    const QList<int> c = codigos(nome);
    if (c.isEmpty()) return 0;
    if (c.size() > 1) {
        QStringList t;
        for (int v : c) t << QString::number(v);
        throw Excecao(QStringLiteral("O parâmetro \"%1\" aceita um único código.").arg(textoPar(nome, t.join(u','))));
    }
    return c.first();
}

QString TFiltroImpressao::condicao(const QMap<QString, QString> &colunas, QVariantList &valores) const
{
    QString sql;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        if (!filtra(it.key())) continue;
        // the column names come from the layouts' own maps, never from the parameters
        sql += QStringLiteral(" and %1 = any(:%2::integer[])").arg(it.value()).arg(valores.size());
        // Appended after the placeholder was numbered, so the number equals the array's index. If
        // valores enters with one value, the first filter is :1 and the next :2. The conditions
        // follow the map's key order, not the order in which the caller wrote them.
        valores << ArrayInteirosSQL(codigos(it.key()));
    }
    return sql;
}

bool LayoutTextoEmbutido(const QString &chave) { return nomesPorChave().contains(chave); }

// An unknown key gives an empty list, which makes FiltroImpressao refuse whatever parameter comes
// with it.
QStringList ParametrosAceitos(const QString &chave) { return nomesPorChave().value(chave); }

bool ParametroSomenteLeitura(const QString &chave, const QString &nome)
{
    return chave == QLatin1String("PEDIDO_VENDA") && nome == QLatin1String("P_USU");
}

TFiltroImpressao FiltroImpressao(const QString &chave, const QString &parametros)
{
    return FiltroImpressao(chave, LerParametrosImpressao(parametros));
}

TFiltroImpressao FiltroImpressao(const QString &chave, const ParametrosImpressao &parametros)
{
    const QStringList aceitos = ParametrosAceitos(chave);
    TFiltroImpressao filtro;
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) {
        const QString &nome = it.key();
        const QString valor = it.value().trimmed();
        // An unaccepted name is refused even when its value is empty or "0", because this check
        // precedes the one that skips such values.
        if (!aceitos.contains(nome))
            throw Excecao(QStringLiteral("O parâmetro \"%1\" não é aceito pela impressão \"%2\": nada foi impresso.")
                              .arg(textoPar(nome, it.value()), chave));
        QList<int> codigos;
        try {
            codigos = LerListaCodigosMapa(valor);
        } catch (const std::exception &) {
            // The parser's own error is replaced by one that shows the pair as the user gave it,
            // untrimmed.
            throw Excecao(QStringLiteral("O parâmetro \"%1\" não é um código nem uma lista de códigos: nada foi impresso.")
                              .arg(textoPar(nome, it.value())));
        }
        // "0" alone, or nothing, filters nothing
        if (codigos.isEmpty() || (codigos.size() == 1 && codigos.first() == 0)) continue;
        // P_EMP can only confirm the logged company: with company 2, "2" passes, while "3" or
        // "2,3" raises. An empty value or "0" was already skipped above.
        if (nome == QLatin1String("P_EMP") && (codigos.size() != 1 || codigos.first() != EmpresaAtual))
            throw Excecao(QStringLiteral("O parâmetro \"%1\" não é a empresa atual: nada foi impresso.").arg(textoPar(nome, it.value())));
        // Skipped only after the checks, so a malformed P_USU still raises, while a valid one is
        // not stored and codigo returns 0 for it.
        if (ParametroSomenteLeitura(chave, nome)) continue;
        filtro.definir(nome, codigos);
    }
    return filtro;
}
