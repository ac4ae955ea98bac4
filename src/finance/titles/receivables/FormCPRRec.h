#pragma once
// "Contas a Receber": the register of receivable titles typed by hand. A new title is typed
// with its instalments (generated or typed) and apportionment and saved by
// TGravacaoTituloReceber; a saved title is shown by its code, deleted (ExcluirTituloReceber),
// handed to the renegotiation window to be changed and to the settlement window to be settled.
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TFrameFormCPRPagResumo;
struct TTituloReceber;

class TFormCPRRec;
inline TFormCPRRec *FormCPRRec = nullptr;

class TFormCPRRec : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCPRRec(QWidget *pai = nullptr);

    QLabel *PanelCodigo;
    QPushButton *tbNovo, *tbGravar, *tbAlterar, *tbExcluir, *tbBaixar, *tbBuscar, *tbSair, *bbGerar;
    QTabWidget *PageControl1;
    QLineEdit *EditCodigo, *DBEditParCod, *EditParDes, *DBEdit8, *EditQtdePar, *EditDias, *EditTCCod, *DBEdit4, *DBEdit9, *DBEdit5,
        *DBEdit11, *DBEditContaCod, *DBEditCCCod;
    QDateEdit *DBEdit6, *MEditVenc;
    QCheckBox *CheckMesmoDia;
    QTableWidget *DBGridCP;   // instalments: Parc, Dt.Vencimento, Valor, Cobrança
    QTableWidget *DBGrid1;    // apportionment: C.Custo, Percentual
    TFrameFormCPRPagResumo *FrameFormCPRRecResumo1;   // "Resumo de Títulos"

    int Titulo() const { return m_titulo; }
    int Empresa() const { return m_empresa; }
    int Parceiro() const;
    bool Inserindo() const { return m_inserindo; }

    void Novo();
    void GerarParcelas();
    virtual bool Gravar();
    // The title of the company (0: the logged one).
    void Carregar(int titulo, int empresa = 0);
    // "Buscar": the search dialog; the chosen row's title is loaded.
    void Buscar();
    void Excluir();
    virtual void Alterar();
    void Baixar();
    TTituloReceber TituloDigitado() const;

protected:
    // The right the title being typed needs: here always a new one.
    virtual TDireito DireitoEdicao() const { return TDireito::Incluir; }
    void DefinirInsercao(bool inserindo);
    int m_titulo = 0;
    int m_empresa = 0;
    bool m_inserindo = false;

private:
    TInstanciaJanela<TFormCPRRec> m_instancia{FormCPRRec, this};
};
