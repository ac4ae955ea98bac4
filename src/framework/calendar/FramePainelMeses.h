#pragma once
// The month and year chooser: the year between its two arrows, twelve month buttons of which
// one is down, and two arrows for the month. Its period always runs from the first to the
// last day of the month shown; every change made by the user reports the new period.
// Windows embed it on its own as a period chooser; the month calendar embeds one too.
#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QToolButton;

class TFramePainelMeses : public QWidget {
    Q_OBJECT
public:
    explicit TFramePainelMeses(QWidget *pai = nullptr);

    QLabel *lbAno = nullptr;
    std::array<QToolButton *, 12> sb{};   // sb1 .. sb12, Tag 1 .. 12
    QToolButton *sbAntAno = nullptr;
    QToolButton *sbProxAno = nullptr;
    QToolButton *sbAntMes = nullptr;
    QToolButton *sbProxMes = nullptr;

    // Set by the owner: called after every change the user makes.
    std::function<void(const QDate &inicio, const QDate &fim)> AoMudarPeriodo;

    // The period becomes the date's month (its button down, the year shown); nothing is reported.
    void DefinirData(const QDate &data);
    void Habilitar(bool habilitado);

    QDate Inicio() const { return m_inicio; }
    QDate Fim() const { return m_fim; }

private:
    void mostrar(const QDate &data);
    void mudar(const QDate &data);
    QButtonGroup *m_grupo = nullptr;
    QDate m_inicio;
    QDate m_fim;
};
