#pragma once
// The registry behind the print manager: print operations by key ("ROMANEIO",
// "ETIQUETA_VOLUME" ...), each a routine that draws to the print preview or PDF, or writes
// dot-matrix text, and the built-in text layouts of the keys that have them ("MAPA_SEP_PED"
// with its layout keys ...). Modules register their keys at start-up; the print manager
// window (TFormGerImpr) runs what the layout row the user picks asks for, and without the
// window the shared opener runs the key's routine directly.
#include <QMap>
#include <QString>
#include <functional>
#include <type_traits>

// The parameters as NAME=value pairs ("P_CARCOD=12&P_X=a"), names upper-cased.
using ParametrosImpressao = QMap<QString, QString>;
// Answers whether something was printed.
using RotinaImpressao = std::function<bool(const ParametrosImpressao &parametros)>;
// A built-in text layout: the layout key of the row (gerimprarquivo) and the parameters.
using RotinaLayoutTexto = std::function<bool(const QString &layout, const ParametrosImpressao &parametros)>;

void RegistrarImpressao(const QString &chave, RotinaImpressao rotina);
// A routine that does not answer counts as printed when it returns.
template <typename F>
    requires std::is_void_v<std::invoke_result_t<F, const ParametrosImpressao &>>
void RegistrarImpressao(const QString &chave, F rotina)
{
    RegistrarImpressao(chave, RotinaImpressao([rotina](const ParametrosImpressao &p) {
        rotina(p);
        return true;
    }));
}
void RemoverImpressao(const QString &chave);
bool ImpressaoRegistrada(const QString &chave);

// The positive code a routine needs from its parameters (spaces around it ignored); anything
// else raises the routine's own message.
int CodigoParametroImpressao(const ParametrosImpressao &parametros, const QString &nome, const QString &mensagem);

// "NAME=value" pairs joined by "&" as a map, values decoded as ParametroURL encodes them; a
// pair without "=" is a name with an empty value.
ParametrosImpressao LerParametrosImpressao(const QString &texto);

// Runs the routine of a key; an unknown key raises "A impressão "<key>" não está disponível
// nesta versão do Zorvane.".
bool ExecutarImpressao(const QString &chave, const QString &parametros);

// The built-in text layout of a key (the key compared exactly, letter case included).
void RegistrarLayoutTexto(const QString &chave, RotinaLayoutTexto rotina);
bool LayoutTextoRegistrado(const QString &chave);
// A text row of the manager: the key's built-in layout with the layout key, else the
// routine a module registered for the key; a key with neither prints nothing (false).
bool ExecutarLayoutTexto(const QString &chave, const QString &layout, const ParametrosImpressao &parametros);

// Installs the registry as the program's print-manager opener (the routines run directly)
// and registers the keys of the printing module itself ("ROMANEIO", "ETIQUETA_VOLUME", the
// separation maps, the sales-order copy ...). The program installs the manager window over
// it afterwards (RegistrarGerenciadorImpressao).
void RegistrarRotinasImpressao();
