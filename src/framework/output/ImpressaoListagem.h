#pragma once
// The generic listing of a register: its SELECT shown in the listing preview window
// (TFormImpr, in the reports module), which prints it or saves it as text.
#include "framework/grid/ModeloDataSet.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDataSet;
class TFonteDados;

// What the listing routine needs of the preview window.
class IFormImpr {
public:
    virtual ~IFormImpr() = default;
    virtual TDataSet &consulta() = 0;                         // the grid's query
    virtual void limparColunas() = 0;
    virtual void adicionarColuna(const TColunaGrade &coluna) = 0;
    virtual int larguraGrade() const = 0;                     // pixels available to the columns
    virtual void definirCabecalho(const QStringList &linhas) = 0;
    virtual void definirTitulo(const QString &titulo) = 0;
    virtual void exibirModal() = 0;
};

// The reports module registers how the preview window is made (once, at start-up).
void DefinirCriadorFormImpr(std::function<std::unique_ptr<IFormImpr>()> criador);
// The preview window while a listing is shown.
inline IFormImpr *FormImpr = nullptr;

// Opens the SELECT in the preview window: one column per result column (title and width
// from the register's field of the same name, or from the column's name and kind), the
// company name and "Listagem de <title>" with the server's date and time as header, shown
// modally and released afterwards.
void ImprimirListagem(TFonteDados *fonte, const QString &titulo, const QString &sqlListagem);
