/*
 * Keeps two tables of print routines by key and runs them by name with parameters given as text.
 * RegistrarRotinasImpressao fills the tables and connects the print manager's opening to
 * ExecutarImpressao, so it has to run before any of its keys is requested. ExecutarImpressao
 * treats an unknown key as an error, whereas ExecutarLayoutTexto tries the text layouts first,
 * then the general routines, and reports failure by returning false.
 */
#include "printing/RegistroImpressao.h"

#include <QUrl>
#include "printing/ImpressoesBalcao.h"

#include "framework/core/Excecao.h"
#include "framework/forms/AberturaJanelas.h"
#include "printing/FormImprRascNF.h"
#include "printing/ImpressaoMapaSeparacao.h"
#include "printing/LayoutsTextoGerenciador.h"
#include "printing/NotaDevolucaoCliente.h"
#include "printing/EtiquetasVolumeGrafico.h"
#include "printing/RomaneioCarregamento.h"
#include "printing/registers/FormCadGerImpr.h"
#include "printing/registers/FormOpGerImpr.h"
#include "shell/RegistroRotinas.h"

#include <QStringList>
#include <QUrl>

namespace {

// The map is created on first use, so a registration made during static initialisation already
// finds it ready.
QMap<QString, RotinaImpressao> &impressoesRegistradas()
{
    static QMap<QString, RotinaImpressao> mapa;
    return mapa;
}

// Keys of this table are compared exactly as given, without the trimming and upper-casing of the
// other one.
QMap<QString, RotinaLayoutTexto> &layoutsTexto()
{
    static QMap<QString, RotinaLayoutTexto> mapa;
    return mapa;
}

QString chaveImpressao(const QString &chave) { return chave.trimmed().toUpper(); }

} // namespace

// Registering a key again replaces the earlier routine, and " romaneio " and "ROMANEIO" are the
// same key.
void RegistrarImpressao(const QString &chave, RotinaImpressao rotina) { impressoesRegistradas().insert(chaveImpressao(chave), std::move(rotina)); }

void RemoverImpressao(const QString &chave) { impressoesRegistradas().remove(chaveImpressao(chave)); }

bool ImpressaoRegistrada(const QString &chave) { return impressoesRegistradas().contains(chaveImpressao(chave)); }

ParametrosImpressao LerParametrosImpressao(const QString &texto)
{
    ParametrosImpressao p;
    // Splitting comes before decoding, so an encoded "&" stays inside its value:
    // "p_nfcod=12&obs=a%26b" gives P_NFCOD "12" and OBS "a&b". Names end up in upper case and must
    // be looked up that way.
    for (const QString &par : texto.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        // Only the first "=" separates name and value, and later ones belong to the value. A part
        // without "=" is kept as a name with an empty value.
        const int igual = par.indexOf(QLatin1Char('='));
        const QString nome = (igual < 0 ? par : par.left(igual)).trimmed().toUpper();
        // values come encoded as ParametroURL writes them ("%26" for "&", "%20" for a blank)
        if (!nome.isEmpty()) p.insert(nome, igual < 0 ? QString() : QUrl::fromPercentEncoding(par.mid(igual + 1).toUtf8()));
    }
    return p;
}

bool ExecutarImpressao(const QString &chave, const QString &parametros)
{
    auto it = impressoesRegistradas().constFind(chaveImpressao(chave));
    if (it == impressoesRegistradas().cend())
        throw Excecao(QStringLiteral("A impressão \"") + chave + QStringLiteral("\" não está disponível nesta versão do Zorvane."));
    return (*it)(LerParametrosImpressao(parametros));
}

void RegistrarLayoutTexto(const QString &chave, RotinaLayoutTexto rotina) { layoutsTexto().insert(chave, std::move(rotina)); }

bool LayoutTextoRegistrado(const QString &chave) { return layoutsTexto().contains(chave); }

bool ExecutarLayoutTexto(const QString &chave, const QString &layout, const ParametrosImpressao &parametros)
{
    auto texto = layoutsTexto().constFind(chave);
    if (texto != layoutsTexto().cend()) return (*texto)(layout, parametros);
    // The fallback routine receives the parameters but not the layout name.
    auto rotina = impressoesRegistradas().constFind(chaveImpressao(chave));
    if (rotina != impressoesRegistradas().cend()) return (*rotina)(parametros);
    return false;
}

int CodigoParametroImpressao(const ParametrosImpressao &parametros, const QString &nome, const QString &mensagem)
{
    bool ok = false;
    // A missing parameter reads as empty text and fails the conversion, so it raises the caller's
    // message just as "12a", "0" or a negative code does.
    const int codigo = parametros.value(nome).trimmed().toInt(&ok);
    if (!ok || codigo <= 0) throw Excecao(mensagem);
    return codigo;
}

void RegistrarRotinasImpressao()
{
    DefinirAberturaGerenciadorImpressao(
        AberturaGerenciadorImpressao([](const QString &chave, const QString &parametros) { return ExecutarImpressao(chave, parametros); }));
    // The code is checked while the argument is being evaluated, so a bad one throws before the
    // viewer is called. The other registrations below follow the same pattern.
    RegistrarImpressao(QStringLiteral("ROMANEIO"), [](const ParametrosImpressao &p) {
        VisualizarRomaneio(CodigoParametroImpressao(p, QStringLiteral("P_CARCOD"), QStringLiteral("Informe o carregamento do romaneio.")));
    });
    RegistrarImpressaoMapasSeparacao();
    RegistrarLayoutsTextoGerenciador();
    // the registers of the manager's operations and layouts
    RegistrarRotina<TFormOpGerImpr>(QStringLiteral("formopgerimpr"));
    RegistrarRotina<TFormCadGerImpr>(QStringLiteral("formcadgerimpr"));
    // the reprint of draft invoices through the manager
    RegistrarRotina<TFormImprRascNF>(QStringLiteral("formimprrascnf"));
    // the volume labels of an order's invoices, drawn (the label printer and the dot-matrix
    // text are the volume window's own modes)
    RegistrarImpressao(QStringLiteral("ETIQUETA_VOLUME"), [](const ParametrosImpressao &p) {
        VisualizarEtiquetasVolume(CodigoParametroImpressao(p, QStringLiteral("P_PVCOD"), QStringLiteral("Não existe nada a ser impresso.")));
    });
    RegistrarImpressoesBalcao();
    // the drawn copy of a customer return
    RegistrarImpressao(QStringLiteral("NF_DEVOLUCAO_CLI"), [](const ParametrosImpressao &p) {
        VisualizarNotaDevolucaoCliente(CodigoParametroImpressao(p, QStringLiteral("P_NFCOD"), QStringLiteral("Selecione pelo menos uma nota!")));
    });
}
