#include "framework/core/Aplicacao.h"

#include "framework/input/ComportamentoEntrada.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
TratadorExcecao &tratador()
{
    static TratadorExcecao t;
    return t;
}
} // namespace

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv)
{
    CarregarTraducaoQt();
    // the program's way of typing holds from its first dialog on, before any window is made
    InstalarComportamentoEntrada();
}

bool CarregarTraducaoQt()
{
    // Qt's own dialogs (files, input boxes, buttons) in Portuguese, drawn by Qt itself: a
    // desktop's native dialog would speak the desktop's language
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto *traducao = new QTranslator(QCoreApplication::instance());
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traducao);
        return true;
    }
    qWarning() << "Tradução do Qt (qtbase_pt_BR.qm) não encontrada em" << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    delete traducao;
    return false;
}

bool TAplicacao::notify(QObject *receptor, QEvent *evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception &e) {
        TratarExcecaoAplicacao(e);
    }
    return false;
}

void DefinirTratadorExcecao(TratadorExcecao t) { tratador() = std::move(t); }

void TratarExcecaoAplicacao(const std::exception &e)
{
    if (tratador()) tratador()(e);
    else qWarning() << e.what();
}
