#pragma once
// A group box the user folds and unfolds: its caption shows " + " while folded and " - "
// while unfolded, and each toggle animates the height in steps of 10 pixels on the window's
// own thread (a timer), so the box is only ever touched by the user-interface thread.
#include <QObject>
#include <QPointer>
#include <QString>

class QGroupBox;
class QTimer;

class TPainelResizer : public QObject {
    Q_OBJECT
public:
    static constexpr int Passo = 10;        // pixels per step
    static constexpr int IntervaloMs = 10;  // between steps

    // Keeps the box (not owned) and its caption, folds it and shows " + " before the caption.
    // The object belongs to the box.
    TPainelResizer(QGroupBox *caixa, int alturaRecolhida, int alturaExpandida);

    // Starts the animation towards the other state and returns at once. A toggle while an
    // animation runs turns it around from the height reached.
    void Alternar();
    // The last animation ended unfolded.
    bool EstaExpandido() const { return m_estado == m_alturaExpandida; }
    bool animando() const;
    int estado() const { return m_estado; }

signals:
    // An animation reached its final height (the caption is already updated).
    void animacaoConcluida();

private:
    void passo();
    QPointer<QGroupBox> m_caixa;
    QString m_titulo;
    int m_alturaRecolhida;
    int m_alturaExpandida;
    int m_estado = 0;
    int m_altura = 0;
    int m_destino = 0;
    QTimer *m_relogio;
};
