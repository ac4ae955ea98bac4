/*
 * Declares a list window in which the choice of products and the values to write to them are kept
 * apart. Three private builders each receive a parent widget for one part of the screen: filter,
 * list and changes. Filtro, Alteracoes and Marcados hand the state out by value as the conditions,
 * the new values and the ticked entries, so code working with them needs no access to the edits
 * and combos.
 */
#pragma once
// "Administração de Produtos": one set of changes written to many products at once. The user
// filters the company's products ("Filtro"), ticks the ones to change ("Produtos") and
// applies what was filled ("Aplicar"); every ticked product changes, or none.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/admin/FormAdmLista.h"
#include "registers/products/admin/AdministracaoProduto.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TFormAdmProduto;
// Being inline, this is a single pointer shared by every source file that includes the header;
// without the keyword each of them would define its own and the link would fail. It is null at
// program start.
inline TFormAdmProduto *FormAdmProduto = nullptr;

class TFormAdmProduto : public TFormAdmLista {
    Q_OBJECT
public:
    explicit TFormAdmProduto(QWidget *pai = nullptr);
    ~TFormAdmProduto() override;

    // Null, like the edits and combos below, until the window is built, so nothing may dereference
    // them before that.
    QWidget *TabProdutos = nullptr, *TabAplicar = nullptr;
    // filter: codes with their descriptions
    QLineEdit *EditFornecedor = nullptr, *EditDepartamento = nullptr, *EditSecao = nullptr, *EditCategoria = nullptr,
              *EditSubCategoria = nullptr, *EditMarca = nullptr, *EditFamilia = nullptr, *EditCatComissao = nullptr,
              *EditAplicacao = nullptr, *EditNCM = nullptr, *EditCEST = nullptr, *EditCSTPisCofins = nullptr, *EditTrecho = nullptr,
              *EditLimite = nullptr, *EditGrupoTrib = nullptr, *EditEndResumido = nullptr, *EditEndRua = nullptr,
              *EditEndDeposito = nullptr, *EditEndNivel = nullptr, *EditEndPredio = nullptr, *EditEndApto = nullptr, *EditDias = nullptr;
    QComboBox *ComboStatusVenda = nullptr;
    QComboBox *ComboPossuiNCM = nullptr, *ComboPossuiCEST = nullptr, *ComboDispVenda = nullptr, *ComboDispFV = nullptr,
              *ComboB2B = nullptr, *ComboCampo = nullptr, *ComboForaLinha = nullptr, *ComboOrdem = nullptr;
    // list
    TDataSet QueryPro;
    // Members are destroyed in reverse order, so DsPro goes before QueryPro; keep it declared
    // after the query.
    TFonteDados DsPro;
    // the same products with the taxes of their last entry ("Exportar C/ Entrada")
    TDataSet QProRell;
    // apply
    QLineEdit *EditAplDepartamento = nullptr, *EditAplSecao = nullptr, *EditAplCategoria = nullptr, *EditAplSubCategoria = nullptr,
              *EditAplNCM = nullptr, *EditAplCEST = nullptr, *EditAplFamilia = nullptr, *EditAplMarca = nullptr,
              *EditAplCatComissao = nullptr, *EditAplAplicacao = nullptr, *EditAplEndResumido = nullptr, *EditAplEndDeposito = nullptr,
              *EditAplEndRua = nullptr, *EditAplEndPredio = nullptr, *EditAplEndNivel = nullptr, *EditAplEndApto = nullptr,
              *EditAplCSTPisCofins = nullptr, *EditAplCSTIPI = nullptr, *EditAplAliqIPI = nullptr, *EditAplOutrasDespForn = nullptr,
              *EditAplFornecedor = nullptr;
    QCheckBox *CheckApagarCEST = nullptr;
    QComboBox *ComboAplDispVenda = nullptr, *ComboAplDispFV = nullptr, *ComboAplB2B = nullptr, *ComboAplForaLinha = nullptr,
              *ComboAplCredIPI = nullptr, *ComboAplCredICMS = nullptr, *ComboAplOutrasDespTipo = nullptr, *cbFornTipo = nullptr;

    TFiltroAdmProduto Filtro() const;
    TAlteracoesAdmProduto Alteracoes() const;
    QList<int> Marcados() const;

    void tbSelecionarClick();
    void tbExportarClick();
    void tbExportarEntradaClick();
    void bbAplicarClick();

private:
    void montarFiltro(QWidget *p);
    void montarLista(QWidget *p);
    void montarAplicar(QWidget *p);
    void statusVendaMudou();
    // Declared last, so it is constructed after all the other members and destroyed before them.
    TInstanciaJanela<TFormAdmProduto> m_instancia{FormAdmProduto, this};
};
