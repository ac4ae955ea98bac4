#include "shell/LogExecucao.h"

#include <QTimer>

TLogExecucao::TLogExecucao(QWidget *pai) : QPlainTextEdit(pai)
{
    setReadOnly(true);
    setMaximumBlockCount(LinhasLogExecucao);
}

void TLogExecucao::adicionar(const QString &linha)
{
    if (m_espera.isEmpty()) QTimer::singleShot(0, this, &TLogExecucao::descarregar);
    m_espera << (linha.size() <= CaracteresLinhaLogExecucao ? linha : linha.left(CaracteresLinhaLogExecucao - 1) + QChar(0x2026));
    // what the box would drop anyway is not kept waiting
    if (m_espera.size() > LinhasLogExecucao) m_espera.removeFirst();
}

void TLogExecucao::limpar()
{
    m_espera.clear();
    clear();
}

void TLogExecucao::descarregar()
{
    if (m_espera.isEmpty()) return;
    const QString texto = m_espera.join(u'\n');
    m_espera.clear();
    appendPlainText(texto);
}
