#pragma once
// "Restrição de Produtos" (menu key formrcapro): the products a representative may sell. One
// representative, or several at once ("VÁRIOS"); "&Selecionar" lists the company's products in
// line with the filters and the list marks; "&Alterar" lets the marks be toggled (double click
// or space) and "&Gravar" saves the toggled rows for every chosen representative at once.
#include "commercial/representatives/ProdutosRCA.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookup;
class TCriadorLookUpDepartamentalizacao;

class TFormRCAPro;
inline TFormRCAPro *FormRCAPro = nullptr;

struct LinhaProdutoRCA {
    int produto = 0;
    QString descricao, referencia, embalagem;
    int codigoEmbalagem = 0;
    bool marcado = false;
    bool modificado = false;
};

class TFormRCAPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRCAPro(QWidget *pai = nullptr);

    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbSelecionar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QLineEdit *EditRcaCod = nullptr, *EditRcaDes = nullptr, *EditForn = nullptr, *EditFornDes = nullptr, *EditDepCod = nullptr,
              *EditSecpCod = nullptr, *EditCatCod = nullptr, *EditScatCod = nullptr, *EditFam = nullptr, *EditFamDes = nullptr,
              *EditMarcasCod = nullptr, *EditMarcasDes = nullptr;
    QToolButton *bbRca = nullptr, *bbForn = nullptr, *bbFam = nullptr, *bbMarcas = nullptr;
    TCriadorLookup *LookupRca = nullptr;
    TCriadorLookUpDepartamentalizacao *Departamentalizacao = nullptr;
    QTableWidget *Grade = nullptr;   // the check column, Produto, Referência, Descrição, Embalagem

    bool emEdicao() const { return m_edicao; }
    const QList<LinhaProdutoRCA> &linhas() const { return m_linhas; }

    void tbSelecionarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void AlternarMarca(int linha);

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void definirModoEdicao(bool edicao);
    void mostrarLinha(int linha);
    QList<int> representantes() const;
    QList<LinhaProdutoRCA> m_linhas;
    QList<int> m_representantes;   // of the selection shown
    bool m_edicao = false;
    TInstanciaJanela<TFormRCAPro> m_instancia{FormRCAPro, this};
};
