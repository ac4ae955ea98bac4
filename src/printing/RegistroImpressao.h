#pragma once
// The print manager in its least form: a registry of print operations by key ("ROMANEIO",
// "ETIQUETA_VOLUME" ...), each a routine that draws to the print preview or PDF, or writes
// dot-matrix text. Modules register their keys at start-up; AbrirGerenciadorImpressao (the
// shared opener, installed here) runs the routine of the key with its parameters.
#include <QMap>
#include <QString>
#include <functional>

// The parameters as NAME=value pairs ("P_CARCOD=12&P_X=a"), names upper-cased.
using ParametrosImpressao = QMap<QString, QString>;
using RotinaImpressao = std::function<void(const ParametrosImpressao &parametros)>;

void RegistrarImpressao(const QString &chave, RotinaImpressao rotina);
void RemoverImpressao(const QString &chave);
bool ImpressaoRegistrada(const QString &chave);

// The positive code a routine needs from its parameters (spaces around it ignored); anything
// else raises the routine's own message.
int CodigoParametroImpressao(const ParametrosImpressao &parametros, const QString &nome, const QString &mensagem);

// "NAME=value" pairs joined by "&" as a map; a pair without "=" is a name with an empty value.
ParametrosImpressao LerParametrosImpressao(const QString &texto);

// Runs the routine of a key; an unknown key raises "A impressão "<key>" não está disponível
// nesta versão do Zorvane.".
void ExecutarImpressao(const QString &chave, const QString &parametros);

// Installs the registry as the program's print-manager opener and registers the keys of the
// printing module itself ("ROMANEIO", "ETIQUETA_VOLUME").
void RegistrarRotinasImpressao();
