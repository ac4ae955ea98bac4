#include "reports/windows/FiltrosRelatorio.h"

#include "framework/core/Excecao.h"
#include "framework/search/RotinasCadastroPesquisa.h"

#include <QUrl>

namespace {

QString valorFiltro(const TFiltroRelatorio &f, const TValorFiltro &v, TDestinoParametros destino)
{
    switch (f.tipo) {
    case TTipoFiltro::Data:
        if (destino == TDestinoParametros::Gerenciador) return v.data.date().toString(QStringLiteral("dd/MM/yyyy"));
        return v.data.toString(f.comHora ? QStringLiteral("yyyy-MM-ddThh:mm:ss") : QStringLiteral("yyyy-MM-dd"));
    case TTipoFiltro::QualquerData: return v.marcado ? QStringLiteral("S") : QStringLiteral("N");
    case TTipoFiltro::Indice: return QString::number(v.indice + f.deslocamento);
    case TTipoFiltro::Codigos: return f.codigos.value(v.indice);
    case TTipoFiltro::LookupVarios:
        if (f.inteiro) return QString::number(InteiroOuZero(v.texto));   // "VÁRIOS" gives 0
        return v.texto.trimmed() == kTextoVarios ? v.descricao.trimmed() : v.texto.trimmed();
    case TTipoFiltro::Lookup:
        return f.inteiro ? QString::number(InteiroOuZero(v.texto)) : v.texto.trimmed();
    case TTipoFiltro::Texto:
        if (f.inteiro) return QString::number(InteiroOuZero(v.texto));
        return f.prefixo.isEmpty() ? v.texto : f.prefixo + v.texto.trimmed();
    case TTipoFiltro::Operacoes: {
        QStringList marcadas;
        for (qsizetype k = 0; k < f.codigos.size(); ++k)
            if (v.marcacoes.value(k)) marcadas << u'\'' + f.codigos.at(k) + u'\'';
        return marcadas.join(u',');
    }
    case TTipoFiltro::Ano: return v.data.date().toString(QStringLiteral("yyyy"));
    case TTipoFiltro::Numero: return QString::number(v.numero);
    case TTipoFiltro::Padrao: return v.texto.isEmpty() ? QString() : u'%' + v.texto + u'%';
    case TTipoFiltro::Marcado: return v.marcado ? f.marcado : f.desmarcado;
    case TTipoFiltro::Crescente: return v.marcado ? QStringLiteral("A") : QStringLiteral("D");
    case TTipoFiltro::ListaBanco: return v.texto;
    case TTipoFiltro::LookupVazio: return v.texto.trimmed().isEmpty() ? QStringLiteral("S") : QStringLiteral("N");
    case TTipoFiltro::CodigosSQL: {
        const QString zero = QStringLiteral("'0'");
        if (v.texto.trimmed().isEmpty() || v.codigosSQL.isEmpty()) return zero;
        if (v.texto.trimmed() == kTextoVarios) return v.codigosSQL;
        return zero + u',' + v.codigosSQL;
    }
    }
    return {};
}

} // namespace

TParametros ParametrosFiltros(const QList<TFiltroRelatorio> &filtros, const QList<TValorFiltro> &valores, TDestinoParametros destino,
                              const QString &relatorio, bool vazioComoZero)
{
    if (filtros.size() != valores.size()) throw Excecao(QStringLiteral("Os valores não correspondem aos filtros do relatório."));
    TParametros pares;
    for (qsizetype i = 0; i < filtros.size(); ++i) {
        const QStringList &so = filtros.at(i).somenteRelatorios;
        if (!so.isEmpty() && !so.contains(relatorio)) continue;
        // an editable code list whose text is no item sends no pair
        if (filtros.at(i).tipo == TTipoFiltro::Codigos && valores.at(i).indice < 0) continue;
        const QString valor = valorFiltro(filtros.at(i), valores.at(i), destino);
        if (valor.isEmpty() && filtros.at(i).omitirVazio) continue;
        pares.append({filtros.at(i).parametro, valor.isEmpty() && vazioComoZero ? QStringLiteral("0") : valor});
    }
    return pares;
}

QString TextoGerenciador(const TParametros &pares)
{
    QString texto;
    for (const auto &[nome, valor] : pares) texto += ParametroURL(nome, valor.isEmpty() ? QStringLiteral("0") : valor);
    return texto;
}

QString CodificarValorImpressao(const QString &valor)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(valor, QByteArrayLiteral("/:,'")));
}

int InteiroOuZero(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}
