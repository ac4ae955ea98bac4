#pragma once
// The body the two settlement-reversal windows share: the side, the filters of settled
// documents, the marked list and its total. Each window says what "&Estornar" does.
#include "finance/cash/ListaSelecao.h"
#include "framework/forms/FormBase.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TFonteDados;

class TFormEstornoBaixaBase : public TFormBase {
    Q_OBJECT
public:
    TFormEstornoBaixaBase(const QString &objeto, bool comValesNoReceber, QWidget *pai = nullptr);

    void DefinirTipoBaixa(const QString &lado);
    QString TipoBaixa = QStringLiteral("RECEBER");

    QLabel *PanelTitulo, *LabelTotal;
    QProgressBar *ProgressBar1;   // while every row is marked or unmarked
    QPushButton *tbGravar, *bbSelecionar, *tbSair;
    QPushButton *tbAjuda;   // "A&juda", hidden unless the window shows it
    QComboBox *ComboData;
    QDateEdit *DtIni, *DtFim;
    QCheckBox *CheckQualquerData;
    QLineEdit *EditTCCod, *EditTCDes, *EditParCod, *EditParDes, *EditDoc, *EditNF, *EditNN, *EditValor, *EditObs;
    QTableView *DBGrid1;
    TListaSelecao Lista;

    void Selecionar();
    void MarcarLinha();
    void MarcarTodas();
    virtual void AtualizarTotal();
    virtual void Estornar() = 0;

    // The action of the main button over the marked rows (semMarcados when none): a refusal is
    // shown as a message of the kind given; afterwards the list is selected again, the button
    // follows it and the total is shown anew.
    void ExecutarSobreMarcados(const QString &semMarcados, const std::function<void(TDataSet &)> &acao, int tipoRecusa);

    // The right the main button needs (alter by default: it changes documents that exist).
    TDireito direitoAcao() const { return m_direitoAcao; }

protected:
    void definirDireitoAcao(TDireito direito);

    // Caption and header of the side.
    virtual void AplicarLado() = 0;
    // Columns besides the mark that the user may change.
    virtual QStringList ColunasEditaveis() const { return {}; }
    // The list's SELECT up to its where clause (value: the company).
    virtual QString SQLLista() const;
    // The values the list's SELECT binds before the filters' (default: the company).
    virtual QVariantList ValoresLista() const;
    // The list's order clause (default: due date, number, code).
    virtual QString OrdemLista() const { return QStringLiteral("order by docdvenc, docnum, doccod"); }
    // Conditions of the window's own filters, after the shared ones (default: none).
    virtual TFiltroSQL CondicoesProprias() const { return {}; }
    // A double click on a cell of the list (default: the row's mark flips).
    virtual void DuploClique(int coluna);
    // The column the status bar totals over the marked rows (default: the paid value).
    virtual QString CampoTotal() const { return QStringLiteral("valor_pag"); }
    // Hides the filters of nosso número, value and observation (windows that have none).
    void OcultarFiltrosCobranca();
    // After every selection (the list open, the button and total already follow it).
    virtual void AposSelecionar() {}
    QList<QWidget *> m_filtrosCobranca;
    // The search by a column's title: the box's caption and the message when nothing matches.
    QString m_tituloBusca = QStringLiteral("Busca de Documentos");
    QString m_naoEncontrado = QStringLiteral("Documento não encontrado.");
    bool m_comVales;
    bool m_titulo = false;
    TFonteDados *m_fonte = nullptr;

private:
    TDireito m_direitoAcao = TDireito::Alterar;
};
