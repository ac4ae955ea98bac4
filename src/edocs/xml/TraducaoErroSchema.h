#pragma once
// A schema-validation message of libxml2 ("Element '{ns}infNFe': Missing child element(s).
// Expected is ( {ns}Signature ).") said in Portuguese ("no elemento infNFe falta o elemento
// Signature."), the namespaces left out. A message of a form not known here keeps its original
// text after a Portuguese sentence that names the element, so it never reaches the user alone.
#include <QString>

QString TraduzirErroSchema(const QString &mensagem);
