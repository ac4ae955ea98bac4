#include "framework/core/Aplicacao.h"

#include <QDebug>

namespace {
TratadorExcecao &tratador()
{
    static TratadorExcecao t;
    return t;
}
} // namespace

TAplicacao::TAplicacao(int &argc, char **argv) : QApplication(argc, argv) {}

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
