#pragma once
// A status bar of fixed-width text panels ("StatusBar1" of the system's windows).
#include <QStatusBar>
#include <initializer_list>

class QLabel;

class TBarraStatus : public QStatusBar {
    Q_OBJECT
public:
    explicit TBarraStatus(QWidget *pai = nullptr, std::initializer_list<int> larguras = {});

    void adicionarPainel(int largura);
    int quantidadePaineis() const { return int(m_paineis.size()); }
    // Panels are numbered from 0; an index outside the bar reads "" and writes nothing.
    QString textoPainel(int indice) const;
    void definirTextoPainel(int indice, const QString &texto);
    int larguraPainel(int indice) const;
    void definirLarguraPainel(int indice, int largura);
    QLabel *painel(int indice) const;

private:
    QList<QLabel *> m_paineis;
};
