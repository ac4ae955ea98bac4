#pragma once
// "Busca Ordem de Produção": the modal list of the company's open basket production orders the
// entry (TFormCestaEPBusca) and the item swap (TFormCestaTrocaBusca) pick from. Filters by
// basket product and customer, "Minhas propostas" (and, for the entry, "Possui proposta"),
// search as you type on the grid's column (the typed text shown in the status line and bound as
// a pattern), a title click orders by the column; Enter or a double click chooses, Esc or
// "&Fechar" leaves without a choice.
#include "production/baskets/BuscaOrdemCesta.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormBuscaOrdemCesta : public QDialog {
    Q_OBJECT
public:
    // daEntrada: the entry's dialog ("Possui proposta", the column searched); otherwise the
    // swap's (the description always searched).
    TFormBuscaOrdemCesta(bool daEntrada, QWidget *pai = nullptr);

    void Pesquisar();
    // A key typed on the grid's current column.
    void Teclar(QChar tecla);
    void ClicarTitulo(int coluna);
    void Escolher();
    void SelecionarColuna(int coluna);

    bool escolheu() const { return m_escolheu; }
    int opcodEscolhido() const { return m_escolhido; }
    int linhas() const { return int(m_opcods.size()); }
    const QString &digitado() const { return m_digitado; }
    const FiltrosBuscaOrdemCesta &filtros() const { return m_filtros; }

    QTableWidget *DBGrid1 = nullptr;
    QLabel *PainelBusca = nullptr;
    QLineEdit *EditProCod = nullptr, *EditProDes = nullptr, *EditCliCod = nullptr, *EditCliDes = nullptr;
    QToolButton *bbPro = nullptr, *bbCli = nullptr;
    QCheckBox *cbPossuiProposta = nullptr, *cbMinhasPropostas = nullptr;
    QPushButton *BtnFechar = nullptr;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;

private:
    void mostrarBusca();
    void pesquisarComTexto();
    bool m_daEntrada;
    FiltrosBuscaOrdemCesta m_filtros;
    QList<int> m_opcods;
    QString m_digitado;
    bool m_colunaEntrada = false;   // a column entered since the list was shown
    bool m_escolheu = false;
    int m_escolhido = 0;
};

class TFormCestaEPBusca : public TFormBuscaOrdemCesta {
    Q_OBJECT
public:
    explicit TFormCestaEPBusca(QWidget *pai = nullptr) : TFormBuscaOrdemCesta(true, pai) {}
};

class TFormCestaTrocaBusca : public TFormBuscaOrdemCesta {
    Q_OBJECT
public:
    explicit TFormCestaTrocaBusca(QWidget *pai = nullptr) : TFormBuscaOrdemCesta(false, pai) {}
};
