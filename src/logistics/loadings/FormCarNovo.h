#pragma once
// "Filtro" of the assembly window's "&Novo": companies, sales representatives, customer groups
// and fiscal operations, each a code lookup that accepts several codes at once ("VÁRIOS" with
// the comma list in its description). The lists are kept until the program ends, so the next
// "&Novo" starts from the last choice.
#include "logistics/loadings/ConsultaArvoreCarregamento.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;
class TCriadorLookup;

class TFormCarNovo : public QDialog {
    Q_OBJECT
public:
    explicit TFormCarNovo(QWidget *pai = nullptr);

    QLineEdit *EditEmpresa = nullptr, *EditEmpresaDes = nullptr;
    QLineEdit *EditVendedor = nullptr, *EditVendedorDes = nullptr;
    QLineEdit *EditGrupo = nullptr, *EditGrupoDes = nullptr;
    QLineEdit *EditOpnf = nullptr, *EditOpnfDes = nullptr;
    QToolButton *BotaoEmpresa = nullptr, *BotaoVendedor = nullptr, *BotaoGrupo = nullptr, *BotaoOpnf = nullptr;
    QPushButton *BotaoSelecionar = nullptr;

    // The four lists of what the boxes hold (the typed code, the comma list of "VÁRIOS", or
    // empty); the other members of the filter are left as they are. Codes that are not whole
    // numbers are dropped: they never reach SQL.
    void PreencherFiltro(TFiltroMontagem &filtro) const;
    // The lists of the last "&Selecionar" of the program.
    static TFiltroMontagem UltimoFiltro();

    // The describe and list SELECTs of each box (bound ":0").
    static QString SqlDescricao(int caixa);
    static QString SqlLista(int caixa);
    enum Caixa { Empresa = 0, Vendedor, Grupo, Operacao };

private:
    TCriadorLookup *m_lookups[4] = {};
};
