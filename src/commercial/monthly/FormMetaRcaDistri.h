#pragma once
// "Meta de Rca por Negócio": one representative's invoicing and mix goals of one month for
// every business, saved with their split over the month's working days.
#include "commercial/monthly/MetaMensalRca.h"
#include "framework/forms/FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFormMetaRcaDistri : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMetaRcaDistri(QWidget *pai = nullptr);

    QLineEdit *EditAno = nullptr;
    QComboBox *ComboMes = nullptr;
    QLineEdit *EditDiasUteis = nullptr;
    QLineEdit *EditRCA = nullptr;
    QLineEdit *EditRCADes = nullptr;
    QToolButton *btListaRCA = nullptr;
    QToolButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTableView *DBGridMetas = nullptr;
    QLabel *PanelDica = nullptr;

    bool emEdicao() const { return m_edicao; }
    int tipoMeta() const { return m_tipoMeta; }
    QStandardItemModel *metas() const { return m_modelo; }
    bool gradeAberta() const { return m_aberta; }

    bool Selecionar();
    void Alterar();
    bool Gravar();
    void Desistir();
    // The goals as the grid shows them.
    QList<TMetaNegocio> metasDaGrade() const;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void fecharGrade();
    void definirEdicao(bool edicao);
    void atualizarDiasUteis();
    QList<int> diasUteis() const;
    int m_tipoMeta = 0;
    bool m_edicao = false;
    bool m_aberta = false;
    int m_rca = 0, m_ano = 0, m_mes = 0;   // the selection the grid shows
    QStandardItemModel *m_modelo = nullptr;
};
