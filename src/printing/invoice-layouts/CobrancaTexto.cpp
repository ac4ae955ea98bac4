#include "printing/invoice-layouts/CobrancaTexto.h"

#include "framework/core/Decimal.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/ImpressaoTexto.h"
#include "printing/invoice-layouts/BoletosBancarios.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

// ESC @ (reset), 6 lines per inch, condensed off
const QByteArray InicializacaoPromissoria = QByteArray("\x1b@\x1b" "2\x12", 5);

QString CampoCobranca(TDataSet &ds, int linha, const QString &nome)
{
    const TCampo *c = ds.localizarCampo(nome);
    if (!c) return QString();
    const QVariant v = ds.valorNaPosicao(linha, *c);
    if (v.isNull()) return QString();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    return ValorTexto(v).trimmed();
}

QString ValorCobranca(const QString &texto)
{
    Decimal d;
    return Decimal::tentarLer(texto, d) ? d.paraTextoBR(2) : texto;
}

bool MarcadaCobranca(TDataSet &ds, int linha, const QString &marca)
{
    return marca.isEmpty() || CampoCobranca(ds, linha, marca) == QLatin1String("X");
}

// "<label>: <value>" for each column, in order; money columns formatted.
QByteArray PapelCobranca(const QString &titulo, TDataSet &ds, int linha, const QStringList &colunas)
{
    QString t = titulo + QLatin1Char('\n');
    for (const QString &c : colunas) {
        QString v = CampoCobranca(ds, linha, c);
        if (c == QLatin1String("valor") || c == QLatin1String("nfvc")) v = ValorCobranca(v);
        t += c.leftJustified(12, QLatin1Char(' ')) + QStringLiteral(": ") + v + QLatin1Char('\n');
    }
    return t.toLatin1() + '\f';
}

} // namespace

QByteArray ImprimirDuplicatasTexto(const QString &, TDataSet &dados, int layout, const QString &marca)
{
    const QStringList comuns{QStringLiteral("dvenc"),  QStringLiteral("dlan"),      QStringLiteral("valor"),     QStringLiteral("pardes"),
                             QStringLiteral("parcnpjcpf"), QStringLiteral("parierg"), QStringLiteral("cliruacob"), QStringLiteral("clibaicob"),
                             QStringLiteral("clicepcob"), QStringLiteral("mundes"),   QStringLiteral("munufsigla")};
    QStringList extras;
    switch (layout) {
    case 0: extras = {QStringLiteral("clifonecob"), QStringLiteral("nfnum"), QStringLiteral("cod_parcela"), QStringLiteral("nfvc")}; break;
    case 1: extras = {QStringLiteral("documento"), QStringLiteral("clifonecob"), QStringLiteral("locdes")}; break;
    case 2: extras = {QStringLiteral("documento"), QStringLiteral("clifonecob"), QStringLiteral("parcod"), QStringLiteral("cprcod")}; break;
    case 3: extras = {QStringLiteral("documento"), QStringLiteral("parcod"), QStringLiteral("cprcod")}; break;
    default: return {};
    }
    QByteArray r;
    for (int i = 0; i < dados.quantidadeRegistros(); ++i)
        if (MarcadaCobranca(dados, i, marca))
            r += PapelCobranca(QStringLiteral("DUPLICATA"), dados, i, comuns + extras);
    return r;
}

QByteArray ImprimirPromissoriasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca)
{
    if (layout != 0) return {};
    const QStringList colunas{QStringLiteral("empcod"), QStringLiteral("clicod"), QStringLiteral("codigo"), QStringLiteral("nfnum"),
                              QStringLiteral("dtvenc"), QStringLiteral("valor"),  QStringLiteral("rcacod"), QStringLiteral("rcafan")};
    QByteArray r;
    for (int i = 0; i < dados.quantidadeRegistros(); ++i) {
        if (!MarcadaCobranca(dados, i, marca)) continue;
        if (r.isEmpty() && impressora != PortaArquivo) r += InicializacaoPromissoria;
        r += PapelCobranca(QStringLiteral("NOTA PROMISSORIA"), dados, i, colunas);
    }
    return r;
}

TBoletosBanco ImprimirBoletosPorBanco(TDataSet &dados, const QString &marca, int banco, int empresa)
{
    const TResultadoBoletos r = BoletosDasLinhas(dados, marca, banco, empresa);
    return {r.dados, r.avisos};
}
