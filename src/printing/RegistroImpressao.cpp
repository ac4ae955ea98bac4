#include "printing/RegistroImpressao.h"
#include "printing/ImpressoesBalcao.h"

#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "printing/ImpressaoMapaSeparacao.h"
#include "printing/EtiquetasVolumeGrafico.h"
#include "printing/RomaneioCarregamento.h"

#include <QStringList>

namespace {

QMap<QString, RotinaImpressao> &impressoesRegistradas()
{
    static QMap<QString, RotinaImpressao> mapa;
    return mapa;
}

QString chaveImpressao(const QString &chave) { return chave.trimmed().toUpper(); }

} // namespace

void RegistrarImpressao(const QString &chave, RotinaImpressao rotina) { impressoesRegistradas().insert(chaveImpressao(chave), std::move(rotina)); }

void RemoverImpressao(const QString &chave) { impressoesRegistradas().remove(chaveImpressao(chave)); }

bool ImpressaoRegistrada(const QString &chave) { return impressoesRegistradas().contains(chaveImpressao(chave)); }

ParametrosImpressao LerParametrosImpressao(const QString &texto)
{
    ParametrosImpressao p;
    for (const QString &par : texto.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const int igual = par.indexOf(QLatin1Char('='));
        const QString nome = (igual < 0 ? par : par.left(igual)).trimmed().toUpper();
        if (!nome.isEmpty()) p.insert(nome, igual < 0 ? QString() : par.mid(igual + 1));
    }
    return p;
}

void ExecutarImpressao(const QString &chave, const QString &parametros)
{
    auto it = impressoesRegistradas().constFind(chaveImpressao(chave));
    if (it == impressoesRegistradas().cend())
        throw Excecao(QStringLiteral("A impressão \"") + chave + QStringLiteral("\" não está disponível nesta versão do Zorvane."));
    (*it)(LerParametrosImpressao(parametros));
}

void RegistrarRotinasImpressao()
{
    DefinirAberturaGerenciadorImpressao([](const QString &chave, const QString &parametros) { ExecutarImpressao(chave, parametros); });
    RegistrarImpressao(QStringLiteral("ROMANEIO"), [](const ParametrosImpressao &p) {
        bool ok = false;
        const int carregamento = p.value(QStringLiteral("P_CARCOD")).toInt(&ok);
        if (!ok || carregamento <= 0) throw Excecao(QStringLiteral("Informe o carregamento do romaneio."));
        VisualizarRomaneio(carregamento);
    });
    RegistrarImpressaoMapasSeparacao();
    // the volume labels of an order's invoices, drawn (the label printer and the dot-matrix
    // text are the volume window's own modes)
    RegistrarImpressao(QStringLiteral("ETIQUETA_VOLUME"), [](const ParametrosImpressao &p) {
        bool ok = false;
        const int pedido = p.value(QStringLiteral("P_PVCOD")).toInt(&ok);
        if (!ok || pedido <= 0) throw Excecao(QStringLiteral("Não existe nada a ser impresso."));
        VisualizarEtiquetasVolume(pedido);
    });
    RegistrarImpressoesBalcao();
}
