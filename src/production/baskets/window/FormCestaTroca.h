#pragma once
// "Alterar Item de Produção de Cesta Básica": a component of a basket row of an open basket
// production order replaced by other products of the same total sale value (TFormCestaTrocaItem);
// the swaps stay in the window's list until "&Gravar" saves them with the reservations in one
// transaction (TrocaCestaServico). A produced order found by "&Buscar" is only shown.
#include "framework/forms/FormBase.h"
#include "production/baskets/TrocaCesta.h"

#include <functional>

class QDialog;
class QLabel;
class QLineEdit;
class QTableWidget;

class TFormCestaTroca : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCestaTroca(QWidget *pai = nullptr);

    void tbNovoClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void HabilitarEdicao(bool edicao);
    // Opens an order of the company (0: none), in edit mode or only shown.
    void MostrarOrdem(int opcod, bool edicao);
    // Double click on the component grid: the replacement dialog for the current component.
    void TrocarComponente();
    // How the replacement dialog is shown (tests answer it here); the default runs it modally.
    std::function<void(QDialog *)> exibirDialogo;

    bool emEdicao() const { return m_edicao; }
    const OrdemTroca &ordem() const { return m_ordem; }
    int cestaAtual() const;

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditDataLanc = nullptr, *EditFuncionario = nullptr, *EditFuncionarioDes = nullptr, *EditProposta = nullptr,
              *EditCliente = nullptr, *EditClienteDes = nullptr, *EditLP = nullptr, *EditLPDes = nullptr, *EditPlPg = nullptr,
              *EditPlPgDes = nullptr, *EditTC = nullptr, *EditTCDes = nullptr;
    QTableWidget *DBGrid3 = nullptr, *DBGrid1 = nullptr;

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    int topicoAjudaJanela() const override { return 0; }

private:
    void criarTela();
    void mostrar();
    void mostrarComponentes();
    OrdemTroca m_ordem;
    bool m_edicao = false;
    bool m_alterada = false;
    bool m_preenchendo = false;
    QList<int> m_componentesGrade;   // indexes into m_ordem.componentes of the grid's rows
};
