/*
 * Animates a group box's fixed height with a timer. Alternar chooses the destination and starts
 * the timer; each tick runs passo, which moves the height closer and, on arrival, stops the timer,
 * records the state and updates the caption before signalling.
 */
#include "framework/forms/PainelResizer.h"

#include <QGroupBox>
#include <QTimer>

TPainelResizer::TPainelResizer(QGroupBox *caixa, int alturaRecolhida, int alturaExpandida)
    : QObject(caixa), m_caixa(caixa), m_titulo(caixa->title()), m_alturaRecolhida(alturaRecolhida),
      m_alturaExpandida(alturaExpandida), m_altura(alturaRecolhida), m_relogio(new QTimer(this))
{
    m_caixa->setFixedHeight(alturaRecolhida);
    m_caixa->setTitle(QStringLiteral(" + ") + m_titulo);
    m_relogio->setInterval(IntervaloMs);
    connect(m_relogio, &QTimer::timeout, this, &TPainelResizer::passo);
}

bool TPainelResizer::animando() const { return m_relogio->isActive(); }

void TPainelResizer::Alternar()
{
    // m_estado changes only on arrival, so while the timer runs the direction is read from
    // m_destino.
    if (animando()) {
        // turn the running animation around
        m_destino = m_destino == m_alturaExpandida ? m_alturaRecolhida : m_alturaExpandida;
        return;
    }
    if (EstaExpandido()) {
        m_altura = m_alturaExpandida;
        m_destino = m_alturaRecolhida;
    } else {
        m_altura = m_alturaRecolhida;
        m_destino = m_alturaExpandida;
    }
    m_relogio->start();
}

void TPainelResizer::passo()
{
    if (!m_caixa) {
        m_relogio->stop();
        return;
    }
    // The last step is clamped: from 95 towards 100 the height becomes 100, not 105, so the
    // equality test below is met and the timer stops.
    if (m_altura < m_destino) m_altura = qMin(m_altura + Passo, m_destino);
    else if (m_altura > m_destino) m_altura = qMax(m_altura - Passo, m_destino);
    m_caixa->setFixedHeight(m_altura);
    if (m_altura != m_destino) return;
    m_relogio->stop();
    m_estado = m_destino;
    m_caixa->setTitle((EstaExpandido() ? QStringLiteral(" - ") : QStringLiteral(" + ")) + m_titulo);
    emit animacaoConcluida();
}
